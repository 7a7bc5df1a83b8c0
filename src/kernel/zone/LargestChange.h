#pragma once
// The largest of a series of changes, where a change that is not a number wins, so that a run-away
// surface or hour is never taken for a converged one. Both forms decide without a branch on the
// values: the sweeps feed them changes whose order no branch predictor could learn.

/// The larger of the two, with a value that is not a number winning.
inline double LargerOf(double largest, double value)
{
    const bool take = (value > largest) | (value != value);
    return take ? value : largest;
}

/// LargerOf along a series of values from 0: the last value that is no number, else the largest.
class Largest
{
public:
    void Add(double value)
    {
        const bool noNumber = value != value;
        m_largest = value > m_largest ? value : m_largest;
        m_noNumber = noNumber ? value : m_noNumber;
        m_anyNoNumber |= noNumber;
    }
    double Get() const { return m_anyNoNumber ? m_noNumber : m_largest; }

private:
    double m_largest = 0;
    double m_noNumber = 0;
    bool m_anyNoNumber = false;
};
