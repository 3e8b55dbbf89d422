#pragma once

#include <mutex>
#include <string>
#include <unordered_map>

namespace corvane {

// The texts the library hands to the client. Each stays the library's until
// the client gives it back through ReleaseJsonBuffer; the counts let tests
// prove that nothing is leaked or freed twice.
class ReturnedTexts
{
public:
    ReturnedTexts() = default;
    ReturnedTexts(const ReturnedTexts &) = delete;
    ReturnedTexts &operator=(const ReturnedTexts &) = delete;
    ~ReturnedTexts();

    // Texts of the control export are not counted, so that a test reading the
    // counts does not change them.
    enum class Counting { Counted, Uncounted };
    const char *handOut(const std::string &text, Counting counting = Counting::Counted);
    // A text the library never handed out (or already took back) is counted
    // and left alone.
    void takeBack(const char *text);

    struct Counts
    {
        int outstanding = 0;
        int released = 0;
        int foreignReleases = 0;
    };
    Counts counts() const;
    // Starts the released and foreign counts again; live texts stay live.
    void restartCounts();

private:
    mutable std::mutex m_mutex;
    std::unordered_map<const char *, Counting> m_live;
    int m_released = 0;
    int m_foreignReleases = 0;
};

} // namespace corvane
