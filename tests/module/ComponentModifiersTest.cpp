/*
 * Drives the values that the module offers for editing many components at once: reading one,
 * setting one on a list of elements, and choosing one from a list or dialog. BulkEditor registers
 * the module, builds a document with a room of windows and a wall, and reaches each modifier by
 * name through the registry, as a host would. BulkEditorChoices adds a data folder of its own, so
 * that catalogues are present only where a test copies them in. The dialogs are modal, so the
 * user's actions are queued on a timer before the call that opens them.
 */
#include "ComponentModifiers.h"
#include "KXExtensionModule.h"

#include "catalogues/CDataDlg.h"
#include "elements/ModuleFolders.h"
#include "records/KXBauteilDaten.h"
#include "records/KXGebDaten.h"
#include "settings/veKonfigContainer.h"

#include "CQnDocument.h"
#include "ControlIds.h"
#include "HostRegistry.h"
#include "QnHost.h"
#include "TempFiles.h"
#include "TestDialogs.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>

namespace {

namespace fs = std::filesystem;
namespace names = ComponentModifierNames;

/// A room with three outside windows, an inside window and an outside wall, and the modifiers as
/// the module registers them.
class BulkEditor : public testing::Test
{
protected:
    // The module is a local and is gone when the constructor ends, so the modifiers left in
    // m_registry have to work without it.
    BulkEditor()
    {
        KXExtensionModule module;
        module.RegisterWithHost(m_registry);
        m_document = std::make_unique<CQnDocument>(m_registry);
        // A new document already holds a dwelling, to which the room is added.
        CProElement& dwelling = *m_document->GetElementsOfType(ElementType::Dwelling).front();
        m_room = &m_document->AddElement(dwelling, ElementType::Room);
        for (int i = 0; i < 3; ++i)
            windows.push_back(&Add(ComponentType::OuterWindow, 0.7, true));
        insideWindow = &Add(ComponentType::InnerWindow, 0.8, false);
        wall = &Add(ComponentType::OuterWall, 0.0, true);
    }

    CQnBauteil& Add(ComponentType type, double glassShare, bool outside)
    {
        auto& component = static_cast<CQnBauteil&>(m_document->AddElement(*m_room, ElementType::Component));
        component.SetComponentType(type);
        component.SetGlassShare(glassShare);
        component.SetOutside(outside);
        return component;
    }

    // Returns a reference into the component's own record, so tests can both prepare and check
    // values through it. A record of another class throws std::bad_cast.
    static BtElementData& Glazing(CProElement& component)
    {
        return dynamic_cast<KXBauteilDaten&>(*component.GetRecord(KX_BT_DATEN)).m_glazing;
    }

    // Throws for a missing name, so a renamed modifier fails the test instead of yielding a
    // reference to nothing.
    const ElementDataModifier& Modifier(std::string_view name) const
    {
        for (const ElementDataModifier& modifier : m_registry.Modifiers())
            if (modifier.name == name)
                return modifier;
        throw std::runtime_error("no modifier " + std::string(name));
    }

    struct Value
    {
        bool applies;
        std::string text;
        double value;
        bool editable;
    };
    Value Read(std::string_view name, CProElement& element) const
    {
        // Starts from values that no modifier is expected to return, so a test can tell an output
        // that was written from one left alone.
        Value read{false, "?", -1.0, false};
        read.applies = Modifier(name).getValue(element, read.text, read.value, read.editable);
        return read;
    }

    // Hands over the three outside windows and the wall together and returns how many elements
    // changed; 3 therefore means that the wall was passed over. The inside window is not in the
    // list.
    int Set(std::string_view name, const std::string& text)
    {
        std::vector<CProElement*> elements(windows.begin(), windows.end());
        elements.push_back(wall);
        return Modifier(name).setValue(elements, text);
    }

    // These pointers are owned by m_document and live as long as it does.
    std::vector<CQnBauteil*> windows;
    CQnBauteil* insideWindow;
    CQnBauteil* wall;
    // Declared before m_document, which is built on it, so that the document is destroyed first.
    HostRegistry m_registry;
    std::unique_ptr<CQnDocument> m_document;

private:
    CProElement* m_room;
};

TEST_F(BulkEditor, RegistersFiveValuesOfComponentsInTheEditorsOrder)
{
    std::vector<std::string> registered;
    for (const ElementDataModifier& modifier : m_registry.Modifiers()) {
        EXPECT_EQ(modifier.elementType, 6);
        EXPECT_EQ(modifier.moduleId, 0x300);
        registered.push_back(modifier.name);
    }
    // Compares the whole list, so a change of order fails as much as a changed name.
    EXPECT_EQ(registered, (std::vector<std::string>{"Ff (Glasflaechenanteil)", "G-Wert (SHGC)",
                                                    "IAC (Interne Verschattung)", "a(konv)",
                                                    "EAC (Externe Verschattung)"}));
}

TEST_F(BulkEditor, ReadsEachValueOfAWindowAndNoneOfAWall)
{
    BtElementData& glazing = Glazing(*windows[0]);
    glazing.m_iac = 43;
    glazing.m_convectiveShare = 7;
    glazing.m_shadingConfigNumber = 3;
    glazing.SetConstantSHGC(62);
    struct Case
    {
        std::string_view name;
        std::string text;
        double value;
    };
    // The glass share is stored as a fraction but shown in percent, 0.7 as "70". The shading
    // configuration is a name rather than a quantity, so its number 3 appears in the text while
    // the value stays 0.
    const Case cases[] = {
        {names::kGlassShare, "70", 0.7},          {names::kShgc, "62", 62},
        {names::kInteriorAttenuation, "43", 43},  {names::kConvectiveShare, "7", 7},
        {names::kShadingConfiguration, "VK3", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Value window = Read(c.name, *windows[0]);
        EXPECT_TRUE(window.applies);
        EXPECT_TRUE(window.editable);
        EXPECT_EQ(window.text, c.text);
        EXPECT_EQ(window.value, c.value);
        // For a wall the text and value are cleared, not left at the "?" and -1 that Read puts in.
        const Value opaque = Read(c.name, *wall);
        EXPECT_FALSE(opaque.applies);
        EXPECT_FALSE(opaque.editable);
        EXPECT_EQ(opaque.text, "");
        EXPECT_EQ(opaque.value, 0);
    }
    EXPECT_EQ(Read(names::kShadingConfiguration, *windows[1]).text, ""); // none
    // An inside window has a glass share, here 0.8, but no SHGC to edit.
    EXPECT_EQ(Read(names::kGlassShare, *insideWindow).text, "80");
    EXPECT_FALSE(Read(names::kShgc, *insideWindow).applies);
}

TEST_F(BulkEditor, ASetChangesTheThreeWindowsAndNotTheWall)
{
    // A point of its own in the curve shows that setting a constant SHGC puts the curves back to
    // those of a fresh SHGCData.
    Glazing(*windows[0]).tCurve.Add(20, 55);
    // 150 is cut to 100 and not refused, and the same value then holds at 0 and at 60.
    EXPECT_EQ(Set(names::kShgc, "150"), 3);
    for (CQnBauteil* window : windows) {
        const BtElementData& glazing = Glazing(*window);
        EXPECT_EQ(glazing.shgcDiffuse, 100);
        EXPECT_EQ(glazing.GetSHGC(0), 100);
        EXPECT_EQ(glazing.GetSHGC(60), 100);
        EXPECT_EQ(glazing.tCurve, SHGCData().tCurve);
        EXPECT_EQ(glazing.rfCurve, SHGCData().rfCurve);
    }
    EXPECT_EQ(Set(names::kGlassShare, "55"), 3);
    EXPECT_EQ(windows[2]->GetGlassShare(), 0.55);
    EXPECT_EQ(wall->GetGlassShare(), 0.0);
}

// The two values treat a number out of range differently. The IAC is pulled to the nearest limit,
// 150 to 100 and -5 to 0, and an empty text counts as 0. The convective share refuses the text, so
// no element changes and the 20 stays.
TEST_F(BulkEditor, KeepsIacAndConvectiveShareWithinAllAndNone)
{
    struct Case
    {
        std::string_view name;
        const char* text;
        int changed;
        int stored; ///< starting from 20
    };
    const Case cases[] = {
        {names::kInteriorAttenuation, "150", 3, 100}, {names::kInteriorAttenuation, "-5", 3, 0},
        {names::kInteriorAttenuation, "", 3, 0},      {names::kConvectiveShare, "150", 0, 20},
        {names::kConvectiveShare, "-1", 0, 20},       {names::kConvectiveShare, "46", 3, 46},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.text);
        // Both values go back to 20 before each case, so a refusal shows up as 20.
        for (CQnBauteil* window : windows)
            Glazing(*window).m_iac = Glazing(*window).m_convectiveShare = 20;
        EXPECT_EQ(Set(c.name, c.text), c.changed);
        const BtElementData& glazing = Glazing(*windows[1]);
        EXPECT_EQ(c.name == names::kConvectiveShare ? glazing.m_convectiveShare : glazing.m_iac, c.stored);
    }
}

TEST_F(BulkEditor, ReadsEveryDigitOfTheShadingConfigurationAndTakesOnlyOnesThatExist)
{
    KXGebDaten& building = *KXGebDaten::Of(*m_document);
    building.m_shadingConfigs.AddNew().number = 3;
    building.m_shadingConfigs.AddNew().number = 12;
    const struct
    {
        // The cases run in order on the same windows, and a refused text leaves what the case
        // before it stored. "VK7", "VK" and "VK-5" thus still find the 3 from "VK3 (Süd)". An
        // empty text and "--" both store -1, meaning none.
        const char* text;
        int changed;
        int stored;
    } cases[] = {{"VK12", 3, 12}, {"VK3 (Süd)", 3, 3}, {"VK7", 0, 3}, {"VK", 0, 3},
                 {"VK-5", 0, 3},  {"", 3, -1},         {"VK3", 3, 3}, {"--", 3, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(Set(names::kShadingConfiguration, c.text), c.changed) << c.text;
        EXPECT_EQ(Glazing(*windows[0]).m_shadingConfigNumber, c.stored) << c.text;
    }
}

// Unlike the IAC, a glass share outside 0 to 100 is refused, as are words and an empty text, and
// the 0.7 from the constructor stays.
TEST_F(BulkEditor, RefusesAGlassShareThatIsNoPercent)
{
    for (const char* text : {"101", "-1", "siebzig", ""}) {
        EXPECT_EQ(Set(names::kGlassShare, text), 0) << text;
        EXPECT_EQ(windows[0]->GetGlassShare(), 0.7) << text;
    }
    // A decimal comma is understood, so "72,5" is stored as 0.725.
    EXPECT_EQ(Set(names::kGlassShare, "72,5"), 3);
    EXPECT_EQ(windows[0]->GetGlassShare(), 0.725);
    EXPECT_EQ(Read(names::kGlassShare, *windows[0]).text, "72,5"); // shown as it was typed
}

TEST_F(BulkEditor, AnUnknownNameChangesNothing)
{
    CProElement& window = *windows[0];
    std::string text = "alt";
    double value = 0;
    bool editable = false;
    // A name has to match in full: "G-Wert" is only the beginning of "G-Wert (SHGC)". The text is
    // left alone, but the value is still set to the largest double.
    EXPECT_EQ(GetComponentModifierValue(window, "G-Wert", text, value, editable), 0);
    EXPECT_EQ(text, "alt");
    EXPECT_EQ(value, std::numeric_limits<double>::max());
    // Upper and lower case count too.
    EXPECT_EQ(SetComponentModifierValue({&window}, "g-wert (shgc)", "20"), 0);
    EXPECT_EQ(GetComponentModifierChoices(6, "IAC", "20"), "");
}

/// The catalogues in a data folder of their own.
class BulkEditorChoices : public BulkEditor
{
protected:
    void SetUp() override
    {
        // Kept in a member because the settings belong to the one QnHost instance and would
        // otherwise point later tests at a removed folder.
        m_saved = QnHost::Instance().Settings().dataFolder;
        QnHost::Instance().Settings().dataFolder = UniqueTempFileName("choices", ".d");
        fs::create_directories(GetSupportFolder());
    }
    void TearDown() override
    {
        // Has to come before the old folder is restored, since the setting is what names the
        // folder to delete.
        fs::remove_all(QnHost::Instance().Settings().dataFolder);
        QnHost::Instance().Settings().dataFolder = m_saved;
    }
    static void Ship(const char* file)
    {
        fs::copy_file(fs::path(COOLLOAD_SOURCE_DIR "/resources/catalogues") / file,
                      GetSupportFolder() / file);
    }

    /// What the user does in the catalogue dialog once it is open.
    static void WhenOpen(std::function<void(CDataDlg&)> action)
    {
        // The call that opens the dialog blocks until it closes, so the action is queued first and
        // runs inside the dialog's own event loop. It is captured by copy because WhenOpen has
        // returned by then.
        QTimer::singleShot(0, [action] {
            auto* dialog = qobject_cast<CDataDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            action(*dialog);
        });
    }
    static void DoubleClick(CDataDlg& dialog, const QString& name)
    {
        auto& tree = *FindControlAs<QTreeWidget>(dialog, CDataDlg::kTree);
        // value(0) gives a null pointer when no item has that name, which the check below reports.
        QTreeWidgetItem* item = tree.findItems(name, Qt::MatchExactly | Qt::MatchRecursive).value(0);
        ASSERT_NE(item, nullptr);
        // The item is scrolled into view first, because the clicks go to a position in the
        // viewport and would miss an item outside it.
        tree.scrollToItem(item);
        const QPoint centre = tree.visualItemRect(item).center();
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, centre);
    }

private:
    fs::path m_saved;
};

TEST_F(BulkEditorChoices, OfferNineShgcValuesAndPickIacAndConvectiveShareInTheirCatalogues)
{
    // The SHGC offers a fixed list in angle brackets without any dialog, and the glass share
    // offers nothing.
    EXPECT_EQ(Modifier(names::kShgc).choose("62"), "<10><20><30><40><50><60><70><80><90>");
    EXPECT_EQ(Modifier(names::kGlassShare).choose("70"), "");

    Ship("IAC2005.cld");
    Ship("Fenster.cld");
    WhenOpen([](CDataDlg& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Verschattungskoeffizient");
        DoubleClick(dialog, "Vorhang hell, dicht");
    });
    EXPECT_EQ(Modifier(names::kInteriorAttenuation).choose("20"), "43"); // the catalogue's value
    WhenOpen([](CDataDlg& dialog) { DoubleClick(dialog, "Helle Innenjalousie, 45°"); });
    EXPECT_EQ(Modifier(names::kConvectiveShare).choose(""), "46");
    WhenOpen([](CDataDlg& dialog) {
        // Cancelling yields an empty text, not the value passed in.
        QTest::mouseClick(FindControlAs<QPushButton>(dialog, CDataDlg::kCancelButton), Qt::LeftButton);
    });
    EXPECT_EQ(Modifier(names::kInteriorAttenuation).choose("20"), "");
}

TEST_F(BulkEditorChoices, WithoutItsCatalogueNothingIsChosen)
{
    // Without this object the recording dialogs would fail the test on the report that the absent
    // catalogue causes.
    ExpectSupportReports expected;
    EXPECT_EQ(Modifier(names::kInteriorAttenuation).choose("20"), "");
    EXPECT_EQ(Dialogs().reports.size(), 1u);
}

} // namespace

// The bulk editor's choice of a shading configuration is the shading dialog's, for the open project.
TEST(BulkEditorShading, OffersTheShadingDialogAndTakesWhatItSelects)
{
    HostRegistry registry;
    KXExtensionModule module;
    module.RegisterWithHost(registry);
    auto document = std::make_unique<CQnDocument>(registry);
    CQnDocument& open = *document;
    // The shading dialog works on the open project, so the document becomes the host's; the
    // previous one is kept and put back at the end.
    std::unique_ptr<CQnDocument> previous = QnHost::Instance().SetDocument(std::move(document));
    CreateDefaultShadingConfigs(KXGebDaten::Of(open)->m_shadingConfigs);
    // Home selects "keine Verschattung", which comes back as "--"; one step down reaches the first
    // default configuration, "VK0". Neither returns the "VK1" passed in.
    for (const auto& [steps, chosen] : {std::pair{0, "--"}, std::pair{1, "VK0"}}) {
        // Copied under the same name in an init capture, since a structured binding cannot be
        // captured directly before C++20.
        QTimer::singleShot(100, [steps = steps] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            auto* list = FindControlAs<QWidget>(*dialog, 1049); // the configuration list
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Home); // "keine Verschattung"
            for (int i = 0; i < steps; ++i)
                QTest::keyClick(list, Qt::Key_Down);
            dialog->close();
        });
        EXPECT_EQ(GetComponentModifierChoices(6, std::string(names::kShadingConfiguration), "VK1"), chosen);
    }
    QnHost::Instance().SetDocument(std::move(previous));
}
