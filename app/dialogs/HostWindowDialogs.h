#pragma once
// The host window's dialogs: the properties of an element of the building tree, the editors of the
// constructions and the variables, and the choosers that the modules call through HostDialogs.
//
// Every dialog is modal over the given parent. An edit that OK takes over marks the document as
// modified; one that changes what the calculation uses also asks for a recalculation, which the
// host runs when the edit is done. The editors then tell the views (CQnDocument::Update);
// EditElementProperties leaves that to its caller, who learns of the change from its result.

#include "HostDialogs.h"

#include <QWidget>

#include <string_view>

class CProElement;
class CQnDocument;
class QnHost;

class WindowHostDialogs : public HostDialogs
{
public:
    /// The dialogs open over the window, on the host's open document (none while there is none).
    explicit WindowHostDialogs(QWidget& window, QnHost& host);

    std::optional<std::string> ChooseLayeredComponent(std::string_view current) override;
    std::optional<std::string> ChooseDesignation(const CProElement& component,
                                                 std::string_view current) override;
    std::optional<double> ChooseNumber(std::string_view title, double current) override;
    std::optional<int> ChooseFromList(std::string_view title, const std::vector<std::string>& entries,
                                      int current) override;
    std::optional<std::string> ChooseVariable(std::string_view kind, std::string_view current) override;
    /// Reports that measuring in a drawing is not available here; never a value.
    std::optional<double> MeasureInDrawing(bool area) override;

    void OpenConstructionEditor(std::string_view name) override;
    void OpenVariableEditor(std::string_view kind) override;
    bool EditRoomGeometry(CProElement& room) override;

private:
    /// The parent of the dialogs: the active modal dialog over the window, else the window.
    QWidget& Parent() const;

    QWidget& m_window;
    QnHost& m_host;
};

/// The properties of a room, storey, section, dwelling, component or the project; true when OK
/// changed them. Of a component only its names and its surface heating are the host's here; its
/// geometry and thermal values are the module's faces list's.
bool EditElementProperties(QWidget& parent, CQnDocument& document, CProElement& element);

/// The editor of the constructions, the one named `select` shown first.
void EditConstructions(QWidget& parent, CQnDocument& document, std::string_view select = {});

/// The editor of the variables, the tab of the kind ("T" or "H") shown first.
void EditVariables(QWidget& parent, CQnDocument& document, std::string_view kind = {});
