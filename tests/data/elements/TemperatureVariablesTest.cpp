/*
 * Checks the choice of a document variable for a temperature. PickTemperatureVariable asks the
 * installed host dialogs for a name and binds the temperature to that variable. A fake chooser
 * supplies the answer and records the question, so no window is needed.
 */
#include "elements/TemperatureVariables.h"

#include "CQnDocument.h"
#include "CTemperatur.h"
#include "HostDialogs.h"
#include "HostRegistry.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

/// A chooser that answers with a given name and remembers what it was asked.
class NamingChooser : public HostDialogs
{
public:
    // Installs itself for its own lifetime and is removed by the destructor, so it must be created
    // before the pick, and only one should exist at a time.
    explicit NamingChooser(std::optional<std::string> answer) : m_answer(std::move(answer))
    {
        InstallHostDialogs(this);
    }
    ~NamingChooser() override { InstallHostDialogs(nullptr); }

    std::optional<std::string> ChooseVariable(std::string_view kind, std::string_view current) override
    {
        askedKind = kind;
        askedCurrent = current;
        return m_answer;
    }

    std::string askedKind;
    std::string askedCurrent;

private:
    std::optional<std::string> m_answer;
};

// A document with two variables of kind "T" and one of kind "H", which must not be accepted for a
// temperature.
struct VariableDocument
{
    VariableDocument()
    {
        document.Variables().push_back({"Tneben", "T", 18.5});
        document.Variables().push_back({"Tsoll", "T", 24.0});
        document.Variables().push_back({"Hgeschoss", "H", 3.0});
    }
    // Declared before the document, which is constructed with a reference to it.
    HostRegistry registry;
    CQnDocument document{registry};
};

} // namespace

TEST(TemperatureVariables, TheChosenVariableBindsTheValueAndNamesIt)
{
    VariableDocument project;
    CTemperatur temperature(22.0);
    // Bound beforehand, so that the chooser has a current name to receive.
    ASSERT_TRUE(temperature.BindToVariable(project.document, "Tsoll"));
    NamingChooser chooser("Tneben");
    EXPECT_EQ(PickTemperatureVariable(temperature, project.document), "Tneben");
    EXPECT_EQ(chooser.askedKind, "T");
    EXPECT_EQ(chooser.askedCurrent, "Tsoll"); // the value's own variable preselected
    EXPECT_EQ(temperature.GetVariable(), "Tneben");
    EXPECT_EQ(temperature.GetCelsius(), 18.5);
}

TEST(TemperatureVariables, NoChoiceOrAnUnknownNameLeavesTheValueAsItWas)
{
    VariableDocument project;
    // Four ways to get no variable: a cancelled dialog, an empty name, an unknown name and
    // "Hgeschoss", which exists but has the wrong kind. Each returns an empty name and leaves the
    // 22.0 °C unbound.
    for (const std::optional<std::string>& answer :
         {std::optional<std::string>(), std::optional<std::string>(""), std::optional<std::string>("Tfremd"),
          std::optional<std::string>("Hgeschoss")}) {
        SCOPED_TRACE(answer.value_or("(cancelled)"));
        CTemperatur temperature(22.0);
        NamingChooser chooser(answer);
        EXPECT_EQ(PickTemperatureVariable(temperature, project.document), "");
        EXPECT_FALSE(temperature.IsBound());
        EXPECT_EQ(temperature.GetCelsius(), 22.0);
    }
}
