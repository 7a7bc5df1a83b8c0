#pragma once
// What an element's property dialog changed when it handed its values over.

struct ElementChanges
{
    bool any = false;         ///< some value changed: the project is modified
    bool calculation = false; ///< a value that the calculation uses changed: it must run again
};
