/*
 * Turns texts and control numbers into real key and mouse events on a dialog's widgets, and builds
 * the small project that the dialog tests share. Type and TypeCells both send their text through
 * TypeKeys; controls are looked up with Item, which throws when one is missing.
 */
#include "DialogDriver.h"

#include "ControlIds.h"
#include "Designations.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

void TypeKeys(const QString& text, QWidget* into)
{
    for (const QChar character : text) {
        // Asked anew for each character: the first key typed into a table cell opens an editor,
        // and the rest must go there.
        QWidget* target = into ? into : QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        // For 'ü' the key is that of 'Ü' (0xDC, Qt::Key_Udiaeresis), while the text sent along
        // stays 'ü'.
        if (character.unicode() < 0x80)
            QTest::keyClick(target, char(character.unicode()));
        else // outside ASCII: the key of the letter with the text that it types
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key(character.toUpper().unicode()),
                                QString(character), Qt::NoModifier);
    }
}

void Click(const QWidget& dialog, int id)
{
    QAbstractButton& button = Item<QAbstractButton>(dialog, id);
    // A disabled button would swallow the click silently; this names the control instead.
    ASSERT_TRUE(button.isEnabled()) << "control " << id;
    QTest::mouseClick(&button, Qt::LeftButton);
}

void Type(const QWidget& dialog, int id, const QString& text)
{
    QLineEdit& edit = Item<QLineEdit>(dialog, id);
    edit.setFocus();
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    // The first typed key would replace the selection, but an empty text sends none, so Delete has
    // to clear it.
    if (text.isEmpty())
        QTest::keyClick(&edit, Qt::Key_Delete);
    TypeKeys(text, &edit);
}

void TypeCells(QTableWidget& table, int row, int column, const QStringList& texts)
{
    // visualRect is in the viewport's coordinates, so the click goes to the viewport and not to
    // the table.
    const QRect cell = table.visualRect(table.model()->index(row, column));
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, cell.center());
    for (int i = 0; i < texts.size(); ++i) {
        TypeKeys(texts[i]); // the first key opens the cell's editor, which takes the focus
        const bool last = i + 1 == texts.size();
        QTest::keyClick(QApplication::focusWidget(), last ? Qt::Key_Return : Qt::Key_Tab);
    }
}

DialogProject::DialogProject() : document(std::make_unique<CQnDocument>(registry))
{
    CProElement& dwelling = *document->GetElementsOfType(ElementType::Dwelling).front();
    room = static_cast<Raum*>(&document->AddElement(dwelling, ElementType::Room));
    room->SetName("Büro");
    room->SetNumber("1.01");
    // IsModified in a test then tells only of what happened after this setup.
    document->SetModified(false);
}

CQnBauteil& DialogProject::AddComponent(CProElement& parent, ComponentType type,
                                        const std::string& uValueText)
{
    // Reached through the parent, because the member document is null while a test has lent it to
    // the host.
    auto& component =
        static_cast<CQnBauteil&>(parent.GetDocument().AddElement(parent, ElementType::Component));
    for (const Designation& designation : AllDesignations())
        if (designation.type == type)
            SetDesignation(component, designation.code);
    component.SetUValueText(uValueText);
    return component;
}

void DialogProject::AddTemperatureVariable(const std::string& name, double celsius)
{
    room->GetDocument().Variables().push_back({name, std::string(kTemperatureVariable), celsius});
}
