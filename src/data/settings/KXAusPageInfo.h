#pragma once
// The module's entries of the host's message list. An entry names the dialog that mends what it
// reports: the host hands it back to the pages when the user goes to the message.

#include "CProElement.h"
#include "Messages.h"

#include <optional>
#include <string>

class KXAusPageInfo : public CAusPageInfo
{
public:
    /// The dialog or list that a message leads to. The project page opens topics 0 to 6, the room
    /// page topics 7 to 16.
    enum class Topic : int
    {
        CalculationSettings = 3, ///< the project's calculation settings
        ClimateAndSite = 4,      ///< the project's climate and site data
        SetTemperatures = 9,     ///< the room's set temperatures
        EnvelopeFaces = 11,      ///< the room's components and surfaces
        Lighting = 12,           ///< the room's lighting loads
        Machines = 13,           ///< the room's machine loads
        Infiltration = 14,       ///< the room's infiltration loads
        MassFlows = 15,          ///< the room's mass flows
        People = 16,             ///< the room's people loads
    };

    explicit KXAusPageInfo(Topic topic) : m_topic(topic) {}
    Topic GetTopic() const { return m_topic; }

private:
    Topic m_topic;
};

/// The control that a message focuses in its list dialog.
inline constexpr int kNoControl = 0;
inline constexpr int kFirstGridControl = 1086;
inline constexpr int kSecondGridControl = 1087;

/// One message of a check or a calculation. The entry names `element`; the count of `counted` rises,
/// as a rule the same element.
struct ElementMessage
{
    MessageKind kind = MessageKind::Error;
    const CProElement& element;
    CProElement& counted;
    std::string text; ///< translated and formatted; shown as it stands
    std::optional<KXAusPageInfo::Topic> topic = std::nullopt;
    int controlId = kNoControl;
    int column = -1; ///< of the focused grid; -1 for none
    int row = -1;
};

/// Enters the message in the host's message list under the module's id and raises the error or
/// warning count of the counted element by one.
void PostElementMessage(ElementMessage message);
