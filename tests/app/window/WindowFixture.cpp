#include "WindowFixture.h"

#include "BuildingTreeModel.h"
#include "DataFolders.h"
#include "ModuleLoader.h"
#include "QnHost.h"
#include "StandIns.h"

#include <QApplication>
#include <QStyle>
#include <QTreeView>

void LoadBuiltModule(QnHost& host, const std::filesystem::path& dataFolder)
{
    // Both folders are set first, because the preparation below reads them back from the settings.
    host.Settings().resourceFolder = COOLLOAD_SOURCE_DIR "/resources";
    host.Settings().dataFolder = dataFolder;
    ASSERT_EQ(PrepareDataFolder(host.Settings().dataFolder, host.Settings().resourceFolder), std::nullopt);
    const auto loaded = LoadModule(COOLLOAD_BINARY_DIR "/bin/" + std::string(kModuleFileName));
    // A fatal assertion leaves just this function, so the caller runs on with a host that has no
    // module.
    ASSERT_TRUE(std::holds_alternative<CQnExtensionModule*>(loaded));
    CQnExtensionModule& module = *std::get<CQnExtensionModule*>(loaded);
    module.RegisterWithHost(host.Registry());
    module.RegisterPrintEntries(host.Registry());
    host.AddModule(module);
}

void WindowTest::SetUp()
{
    StandInModule::Register(QnHost::Instance().Registry());
    window = std::make_unique<HostWindow>(QnHost::Instance());
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // Process id and test name keep the folders of tests that run side by side apart.
    folder = std::filesystem::temp_directory_path() /
             ("coolload-window-" + std::to_string(QCoreApplication::applicationPid()) + "-" +
              testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder);
}

void WindowTest::TearDown()
{
    if (window->GetDocument())
        window->GetDocument()->SetModified(false);
    // The window was built on the host, so it goes before the host shuts down.
    window.reset();
    QnHost::Instance().Shutdown();
    std::filesystem::remove_all(folder);
}

CProElement& WindowTest::FirstDwelling() const
{
    return *Document().GetElementsOfType(ElementType::Dwelling).front();
}

Raum& WindowTest::AddRoom(double floorArea)
{
    // AddElement gets no parent, so the selection decides where the room goes.
    window->Select(FirstDwelling());
    auto& room = static_cast<Raum&>(*window->AddElement(ElementType::Room));
    room.SetFloorArea(floorArea);
    window->DataChanged();
    return room;
}

CQnBauteil& WindowTest::AddComponent(Raum& room, ComponentType type, double glassShare)
{
    // Goes past the window, straight to the document; a test that needs the window to show the
    // component calls Refresh itself.
    auto& component = static_cast<CQnBauteil&>(Document().AddElement(room, ElementType::Component));
    component.SetComponentType(type);
    component.SetGlassShare(glassShare);
    component.SetWidth(2.0);
    component.SetHeight(1.5);
    return component;
}

void WindowTest::PressInWindow(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : window.get(), key, modifiers);
}

void WindowTest::PressInTree(Qt::Key key)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->Tree().setFocus();
    QTest::keyClick(&window->Tree(), key);
}

void WindowTest::RenameSelected(const QString& name)
{
    PressInTree(Qt::Key_F2);
    QWidget* editor = QApplication::focusWidget();
    // If F2 opened no editor, the focus is still on the tree and the name would be typed into it.
    ASSERT_NE(editor, &window->Tree());
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    TypeText(*editor, name);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents(); // the view takes the text over from its event loop
}

void WindowTest::ClickPrintMark(const CProElement& element)
{
    const QModelIndex index = static_cast<BuildingTreeModel*>(window->Tree().model())->IndexOf(&element);
    window->Tree().scrollTo(index);
    const QRect cell = window->Tree().visualRect(index);
    const int indicator = window->style()->pixelMetric(QStyle::PM_IndicatorWidth);
    // visualRect speaks in viewport coordinates, so the click goes to the viewport. With an
    // indicator 16 wide it lands 11 pixels right of the cell's left edge.
    QTest::mouseClick(window->Tree().viewport(), Qt::LeftButton, {},
                      QPoint(cell.left() + indicator / 2 + 3, cell.center().y()));
}
