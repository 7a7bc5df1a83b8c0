#include "SetpointDialog.h"

#include "ControlIds.h"
#include "DataExchange.h"
#include "DialogItems.h"
#include "ModuleTranslation.h"
#include "ScaleHelper.h"

#include <QPushButton>

SetpointDialog::SetpointDialog(int templateId, QWidget* parent)
    : CModelessBaseDlg(templateId, parent), m_editor(this)
{
    m_resizable = true;
}

const CTranslationModule& SetpointDialog::Translations() const
{
    return ModuleTranslation();
}

void SetpointDialog::BuildControls()
{
    auto* close = new QPushButton(QStringLiteral("Schließen"), this);
    SetControlId(*close, kCloseButton);
    connect(close, &QPushButton::clicked, this, [this] { OnOK(); });
}

void SetpointDialog::CreateEditor()
{
    if (!m_editor.HasWindow())
        m_editor.Create(this);
    m_editor.show();
}

void SetpointDialog::SetData(CProElex* record)
{
    // A curve edit, and a limit typed into a field that kept the focus (a floating dialog keeps it
    // while the user picks another element), belong to the record they were made on. A failed check
    // has shown its message; the typed text then goes.
    if (record && record != GetData()) {
        if (m_editor.HasTypedLimit())
            m_editor.FinishEdits();
        else
            m_editor.Commit();
        m_editor.SetRecord(record); // also while hidden: the editor loads first when the dialog shows
    }
    CModelessBaseDlg::SetData(record);
}

void SetpointDialog::ShowDlg(ShowCommand command)
{
    if (command == ShowCommand::Hide && HasWindow()) {
        if (!m_editor.FinishEdits())
            return; // the check has shown its message
        UpdateData(false);
    }
    CModelessBaseDlg::ShowDlg(command);
}

void SetpointDialog::DoDataExchange(DataExchange& exchange)
{
    CModelessBaseDlg::DoDataExchange(exchange);
    if (exchange.IsLoading()) {
        // A curve edit that waits for its commit is kept, not loaded away by a refresh.
        m_editor.Commit();
        m_editor.SetRecord(GetData());
    }
    // A failed check of the editor has shown its message; the dialog holds no values of its own.
    if (m_editor.HasWindow())
        m_editor.Exchange(exchange.IsSaving());
}

void SetpointDialog::OnSize(int width, int height)
{
    CModelessBaseDlg::OnSize(width, height);
    if (!m_editor.HasWindow())
        return;
    const CScaleHelper& scale = ScaleHelper();
    const int inset = scale.Scale(Inset()), gap = scale.Scale(7);
    const QSize button(scale.Scale(75), scale.Scale(23));
    MoveDlgItem(this, kCloseButton, width - inset - button.width(), height - inset - button.height(),
                button.width(), button.height());
    const bool withButton = ShowsCloseButton();
    const int below = withButton ? gap + button.height() : 0;
    m_editor.setGeometry(inset, inset, width - 2 * inset, height - 2 * inset - below);
    if (m_editor.NeededHeight() >= 1)
        m_minimumHeight = m_editor.NeededHeight() + 2 * inset + below;
}

void SetpointDialog::OnFitRequest()
{
    if (width() > 0 && height() > 0)
        OnSize(width(), height());
    // The editor's controls at the font in use may need more than the given minimum width.
    m_minimumWidth =
        std::max(m_minimumWidth, m_editor.minimumSizeHint().width() + 2 * ScaleHelper().Scale(Inset()));
    FitToClientSize();
    resize(std::max(width(), m_minimumWidth), std::max(height(), m_minimumHeight));
}
