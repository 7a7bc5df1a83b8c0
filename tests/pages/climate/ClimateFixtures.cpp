/*
 * Opens the climate dialog on data of its own, works it with mouse and key events and reads back
 * what it shows. Load() first arms PickFile() and then clicks the load button, because the file
 * dialog is answered while that click is still running. The readers take their texts and states
 * from the live tree and controls, so they follow each step of a test.
 */
#include "ClimateFixtures.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTreeWidget>

#include <cstdlib>

std::optional<std::filesystem::path> RealWeatherFile(const std::string& name)
{
    const char* folder = std::getenv("COOLLOAD_WEATHER_DIR");
    // An unset variable and a file that is not in the folder both end as nullopt, so a test has
    // one case to skip on.
    if (!folder)
        return std::nullopt;
    const std::filesystem::path file = std::filesystem::path(folder) / name;
    return std::filesystem::exists(file) ? std::optional(file) : std::nullopt;
}

OpenClimateDialog::OpenClimateDialog(const ClimateSetting& setting, HourShift shift)
{
    dialog.SetClimateData(&data);
    dialog.SetSetting(setting);
    dialog.SetHourShift(shift);
    EXPECT_TRUE(dialog.Create());
    ShowActive(dialog);
}

void OpenClimateDialog::Load(const std::filesystem::path& file)
{
    PickFile(file);
    Click(CClimateDlg::kLoadButton);
    // Offscreen, the closed file dialog hands the activation back to no window.
    dialog.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
}

void OpenClimateDialog::Click(int id)
{
    ClickControl(dialog.GetDlgItem(id));
}

void ClickControl(QWidget* control)
{
    ASSERT_NE(control, nullptr);
    // A radio button takes a click only on its indicator and text, not on the rest of its width.
    const bool indicator = qobject_cast<QRadioButton*>(control) || qobject_cast<QCheckBox*>(control);
    // A null QPoint makes QTest click the centre of the widget. For the two indicator types the
    // point lies 6 pixels from the left edge at half height.
    QTest::mouseClick(control, Qt::LeftButton, {}, indicator ? QPoint(6, control->height() / 2) : QPoint());
}

QString OpenClimateDialog::RootText() const
{
    const QTreeWidgetItem* root = dialog.Tree()->topLevelItem(0);
    return root ? root->text(0) : QString();
}

QStringList OpenClimateDialog::DayTexts() const
{
    QStringList texts;
    const QTreeWidgetItem* root = dialog.Tree()->topLevelItem(0);
    // The root is tested in the loop condition, so an empty tree gives an empty list.
    for (int i = 0; root && i < root->childCount(); ++i)
        texts << root->child(i)->text(0);
    return texts;
}

bool OpenClimateDialog::IsEnabled(int id) const
{
    return dialog.GetDlgItem(id)->isEnabled();
}

bool OpenClimateDialog::IsChecked(int id) const
{
    return static_cast<QAbstractButton*>(dialog.GetDlgItem(id))->isChecked();
}

QString OpenClimateDialog::Text(int id) const
{
    QWidget* control = dialog.GetDlgItem(id);
    // qobject_cast gives null for a null control too, so a missing control and one of another type
    // both end in the empty text below.
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return edit->text();
    if (auto* text = qobject_cast<QPlainTextEdit*>(control))
        return text->toPlainText();
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text();
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    return {};
}

void PickFile(const std::filesystem::path& file)
{
    // The path is captured by value: the handler runs when the chooser opens, after PickFile() has
    // returned.
    WhenModal<QFileDialog>([file](QFileDialog& chooser) {
        auto* name = chooser.findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        // Chosen in the list, so that the file chosen before is no longer selected with it.
        chooser.selectFile(QString::fromStdString(file.string()));
        EXPECT_EQ(chooser.selectedFiles(), QStringList{QString::fromStdString(file.string())});
        QTest::keyClick(name, Qt::Key_Return);
    });
}
