#pragma once
// The options sheet: the option page of each module as a tab, on the project. OK takes over the
// values of the pages; a page whose check fails keeps the sheet open.

#include <QDialog>

#include <memory>
#include <vector>

class CProElement;
class CTevformView;
class HostRegistry;
class QTabWidget;

class OptionsSheet final : public QDialog
{
    Q_OBJECT

public:
    OptionsSheet(const HostRegistry& registry, CProElement& project, QWidget* parent = nullptr);
    ~OptionsSheet() override;

    QTabWidget& Tabs() const { return *m_tabs; }

    void accept() override;

private:
    QTabWidget* m_tabs;
    std::vector<CTevformView*> m_pages; ///< owned by the tabs
};
