// Stand-in crash reporter: it records what it was given, and does nothing else.
#include "tl_bugrpt_api.h"

#include <mutex>
#include <string>

namespace {

// Turns the calls into lines of text, kept in the order in which they took the lock.
class RecordingReporter final : public TLBugRptAPI
{
public:
    void SetUserName(const char *name) override { record("SetUserName", name); }
    void SetVersion(const char *version) override { record("SetVersion", version); }
    void SetAppId(const char *appId) override { record("SetAppId", appId); }
    void SetDumpFolder(const char *folder) override { record("SetDumpFolder", folder); }
    void SetLogFolder(const char *folder) override { record("SetLogFolder", folder); }
    void Start() override { record("Start", nullptr); }

    // Returns a copy made under the lock, so the caller's text doesn't change while other threads
    // record.
    std::string calls()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_calls;
    }

private:
    void record(const char *operation, const char *value)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_calls += operation;
        // Start passes null and gives the bare line "Start"; an empty string is still a value and
        // leaves the space behind the name.
        if (value) {
            m_calls += ' ';
            m_calls += value;
        }
        m_calls += '\n';
    }

    std::mutex m_mutex;
    std::string m_calls;
};

RecordingReporter &reporter()
{
    // Built at the first call, so both exports work on the same object.
    static RecordingReporter instance;
    return instance;
}

} // namespace

extern "C" __attribute__((visibility("default"))) TLBugRptAPI *TLBugRptAPISingletonPtr()
{
    return &reporter();
}

// For tests: the operations received so far, one per line ("name value").
extern "C" __attribute__((visibility("default"))) const char *TLBugRptRecordedCalls()
{
    // Static, so that the returned pointer outlives the call; the next call replaces the text.
    static std::string copy;
    copy = reporter().calls();
    return copy.c_str();
}
