// Qt's own dialogs speak German, whatever the desktop's language.

#include "QtTranslations.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

TEST(QtTranslations, QtsFileDialogSpeaksGerman)
{
    ASSERT_TRUE(InstallQtTranslations());
    EXPECT_TRUE(InstallQtTranslations()); // once is enough
    QFileDialog dialog(nullptr, "Projekt öffnen");
    // Only Qt's own dialog is built of child widgets; in a native one there would be no button box
    // and no labels to read.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.show();
    QApplication::processEvents();
    QStringList buttons;
    // The '&' that marks the shortcut letter is taken out, so the texts compare as the user reads
    // them.
    for (const QAbstractButton* button : dialog.findChild<QDialogButtonBox*>()->buttons())
        buttons << button->text().remove('&');
    // The order of the buttons depends on the platform's style and is not tested here.
    buttons.sort();
    EXPECT_EQ(buttons, QStringList({"Abbrechen", "Öffnen"}));
    QStringList labels;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        labels << label->text().remove('&');
    EXPECT_TRUE(labels.contains("Suchen in:")) << labels.join(" | ").toStdString();
    EXPECT_TRUE(labels.contains("Dateiname:")) << labels.join(" | ").toStdString();
}

} // namespace
