/*
 * Keeps each text handed out as a heap copy keyed by its address, so a release can be matched to
 * that copy and counted. One mutex guards the map and both counters across threads.
 */
#include "tl_corvane_texts.h"

#include <cstdlib>
#include <cstring>

namespace corvane {

ReturnedTexts::~ReturnedTexts()
{
    for (const auto &live : m_live)
        std::free(const_cast<char *>(live.first));
}

const char *ReturnedTexts::handOut(const std::string &text, Counting counting)
{
    // malloc pairs with std::free in takeBack() and the destructor; the extra byte holds the
    // terminating zero.
    char *copy = static_cast<char *>(std::malloc(text.size() + 1));
    std::memcpy(copy, text.c_str(), text.size() + 1);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_live.emplace(copy, counting);
    return copy;
}

void ReturnedTexts::takeBack(const char *text)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Null is treated like an unknown address: it adds one foreign release and frees nothing.
    const auto live = text ? m_live.find(text) : m_live.end();
    if (live == m_live.end()) {
        ++m_foreignReleases;
        return;
    }
    if (live->second == Counting::Counted)
        ++m_released;
    m_live.erase(live);
    std::free(const_cast<char *>(text));
}

ReturnedTexts::Counts ReturnedTexts::counts() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    int outstanding = 0;
    for (const auto &live : m_live)
        outstanding += live.second == Counting::Counted ? 1 : 0;
    return Counts{outstanding, m_released, m_foreignReleases};
}

void ReturnedTexts::restartCounts()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_released = 0;
    m_foreignReleases = 0;
}

} // namespace corvane
