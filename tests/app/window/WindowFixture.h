#pragma once
// The host window on the stand-in module, shown and active, with a folder for its files.

#include "CQnDocument.h"
#include "HostWindow.h"

#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

class QnHost;

/// Readies the data folder from the source tree's resources and loads the module library of the
/// build, registered with the host as the program does at its start.
void LoadBuiltModule(QnHost& host, const std::filesystem::path& dataFolder);

class WindowTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    CQnDocument& Document() const { return *window->GetDocument(); }
    /// The dwelling of the new project's first storey.
    CProElement& FirstDwelling() const;
    /// A room of that floor area in the first dwelling, shown in the tree.
    Raum& AddRoom(double floorArea);
    /// A component of the room: a window has a glass share, a wall none.
    CQnBauteil& AddComponent(Raum& room, ComponentType type, double glassShare);
    /// Brings the window to the front, as a click on it does, and presses a key in it: in the tree
    /// for the tree's keys, else where the focus is.
    void PressInWindow(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void PressInTree(Qt::Key key);
    /// Clicks the check box of an element's print mark in the tree.
    void ClickPrintMark(const CProElement& element);
    /// Types a new name into the selected element's tree editor and confirms it.
    void RenameSelected(const QString& name);

    std::unique_ptr<HostWindow> window;
    std::filesystem::path folder;
};
