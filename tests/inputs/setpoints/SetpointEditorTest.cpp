#include "setpoints/CTempVerlaufDlg.h"
#include "setpoints/LimitOrder.h"
#include "setpoints/RQOperatingTempDlg.h"
#include "setpoints/TempVerlaufWnd.h"

#include "CQnDocument.h"
#include "ControlIds.h"
#include "QnHost.h"
#include "TestDialogs.h"
#include "records/KXBauteilDaten.h"
#include "records/KXGebDaten.h"
#include "records/KXRaumDaten.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

namespace {

/// An open project with one room and one outer wall, its set points 24 °C above and 19 °C below.
class SetpointProject
{
public:
    SetpointProject()
    {
        auto document = std::make_unique<CQnDocument>(QnHost::Instance().Registry());
        building = static_cast<KXGebDaten*>(&document->GetProjectElement().SetRecord(std::make_unique<KXGebDaten>()));
        building->m_heatingLimitActive = 1;
        building->m_dialogsDocked = 0;
        building->GetCoolingSetpoint().SetConstant(24.0f);
        building->GetHeatingSetpoint().SetConstant(19.0f);
        CProElement& dwelling = *document->GetElementsOfType(ElementType::Dwelling).front();
        CProElement& roomElement = document->AddElement(dwelling, ElementType::Room);
        room = static_cast<KXRaumDaten*>(&roomElement.SetRecord(std::make_unique<KXRaumDaten>()));
        auto& wallElement = static_cast<CQnBauteil&>(document->AddElement(roomElement, ElementType::Component));
        wallElement.SetComponentType(ComponentType::OuterWall);
        wall = static_cast<KXBauteilDaten*>(&wallElement.SetRecord(std::make_unique<KXBauteilDaten>()));
        document->SetModified(false);
        previous = QnHost::Instance().SetDocument(std::move(document));
    }
    ~SetpointProject() { QnHost::Instance().SetDocument(std::move(previous)); }

    bool Modified() const { return QnHost::Instance().GetDocument()->IsModified(); }

    KXGebDaten* building = nullptr;
    KXRaumDaten* room = nullptr;
    KXBauteilDaten* wall = nullptr;
    std::unique_ptr<CQnDocument> previous;
};

float Constant(const temperature& setpoint)
{
    float value = -999.0f;
    EXPECT_TRUE(setpoint.GetConstant(value));
    return value;
}

/// The project's tool dialog, floating and shown on the project record.
struct OpenDialog
{
    explicit OpenDialog(CProElex* record)
    {
        dialog.SetData(record);
        dialog.Toggle(nullptr);
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
    QWidget* Item(int id) { return FindControl(dialog.Editor(), id); }
    template <class T> T* ItemAs(int id) { return qobject_cast<T*>(Item(id)); }

    /// Types into a constant field and leaves it with Tab, as a user does.
    void Type(int id, const QString& text)
    {
        auto* edit = ItemAs<QLineEdit>(id);
        QTest::mouseDClick(edit, Qt::LeftButton); // a double click asks for a variable: none chosen
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
    }

    /// Clicks a check box on its mark.
    void Tick(int id)
    {
        auto* box = ItemAs<QCheckBox>(id);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    }

    RQOperatingTempDlg dialog;
};

std::string PicturePath(const char* name)
{
    const char* folder = std::getenv("COOLLOAD_PICTURES");
    return folder ? std::string(folder) + "/" + name : std::string();
}

} // namespace

TEST(SetpointEditor, AnUpperLimitBelowTheLowerOnePullsItAlongAndTheReverse)
{
    SetpointProject project;
    OpenDialog open(project.building);
    EXPECT_EQ(open.ItemAs<QLineEdit>(kUpperEdit)->text(), "24");
    open.Type(kUpperEdit, "18");
    EXPECT_EQ(Constant(project.building->GetCoolingSetpoint()), 18.0f);
    EXPECT_EQ(Constant(project.building->GetHeatingSetpoint()), 18.0f);
    EXPECT_EQ(open.ItemAs<QLineEdit>(kLowerEdit)->text(), "18");
    open.Type(kLowerEdit, "26");
    EXPECT_EQ(Constant(project.building->GetCoolingSetpoint()), 26.0f);
    EXPECT_EQ(open.ItemAs<QLineEdit>(kUpperEdit)->text(), "26");
    EXPECT_TRUE(project.Modified());
    if (const std::string path = PicturePath("setpoints-constant.png"); !path.empty())
        open.dialog.grab().save(QString::fromStdString(path));
}

TEST(SetpointEditor, RefusesATemperatureOutsideTheRangeAndKeepsTheValue)
{
    SetpointProject project;
    OpenDialog open(project.building);
    open.Type(kUpperEdit, "300");
    ASSERT_EQ(Dialogs().messages.size(), 1u);
    EXPECT_NE(Dialogs().messages[0].text.find("273,15"), std::string::npos);
    EXPECT_EQ(Constant(project.building->GetCoolingSetpoint()), 24.0f);
    EXPECT_FALSE(project.Modified());
}

TEST(SetpointEditor, ADraggedHourlySliderIsKeptWhenTheDialogClosesAtOnce)
{
    SetpointProject project;
    OpenDialog open(project.building);
    open.Tick(kUpperExtendedBox);
    ASSERT_TRUE(open.dialog.Editor().UpperCurve().isVisible());
    QnHost::Instance().GetDocument()->SetModified(false);
    // Display hour 2 is calculation hour 0 under the default daylight saving of one hour; its
    // slider at the bottom stands for the band's lower bound.
    auto* slider = FindControlAs<QSlider>(open.dialog.Editor().UpperCurve(), kFirstHourSlider + 1);
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_End);
    ASSERT_EQ(slider->value(), kSliderSteps);
    EXPECT_TRUE(open.dialog.Editor().IsCommitPending());
    QTest::mouseClick(qobject_cast<QWidget*>(FindControl(open.dialog, kCloseButton)), Qt::LeftButton);
    EXPECT_FALSE(open.dialog.isVisible());
    const temperature& cooling = project.building->m_coolingSetpoint;
    EXPECT_FLOAT_EQ(float(cooling.GetHourValue(0).GetCelsius()), 19.0f);
    EXPECT_FLOAT_EQ(float(cooling.GetHourValue(5).GetCelsius()), 24.0f);
    EXPECT_TRUE(project.Modified());
}
