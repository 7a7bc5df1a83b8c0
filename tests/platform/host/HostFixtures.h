#pragma once
// Records and folders for the host's tests: a building record that looks its attributes up by
// name, a zone record that takes them off the node as the module's zone levels do, and a record
// that notes when it was read and calculated.

#include "CQnDocument.h"
#include "DataTree.h"
#include "HostRegistry.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

/// What the records did, in order: "read <key> <element id>" and "calc <phase> <element id>".
std::vector<std::string>& RecordLog();

/// Stores one text and one number under "VALUE" and reads them back by name, leaving the node as
/// it is.
class NamedRecord : public CProElex
{
public:
    explicit NamedRecord(std::string key) { SetKey(std::move(key)); }
    bool ReadFromNode(CProNodeBase& node, int version) override;
    std::unique_ptr<CProNodeBase> WriteToNode() const override;
    bool Calculate(CalculationPhase phase) override;

    std::string text = "Vorgabe";
    double number = 0.5;
    bool elementKnownWhileReading = false;
};

/// Takes its attributes off the front of the node, consumes "KX_ZONE" and puts back the others.
class ZoneRecord : public NamedRecord
{
public:
    using NamedRecord::NamedRecord;
    bool ReadAttribute(const std::string& name, const std::string& value, int version) override;
    bool ReadFromNode(CProNodeBase& node, int version) override;
    std::unique_ptr<CProNodeBase> WriteToNode() const override;

    int zone = 4;
};

/// Building, section, storey, dwelling, room and component records under the module's keys.
HostRegistry TestRegistry();

/// A small project: one room with a wall, a window inserted into it, and a floor; constructions,
/// a temperature variable bound to the room's cooling design temperature, and names that hold
/// the characters a file format trips over.
std::unique_ptr<CQnDocument> SampleProject(const HostRegistry& registry);

std::string ReadFile(const std::filesystem::path& file);
void WriteFile(const std::filesystem::path& file, const std::string& text);

/// A fresh folder, removed with everything in it at the end of the test.
class TemporaryFolder
{
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

/// Switches the process to a German locale (comma as decimal mark) while alive, built with
/// localedef into a private folder; IsActive() is false where that is not possible.
class GermanLocale
{
public:
    GermanLocale();
    ~GermanLocale();
    GermanLocale(const GermanLocale&) = delete;
    GermanLocale& operator=(const GermanLocale&) = delete;
    bool IsActive() const { return m_active; }

private:
    bool m_active = false;
};
