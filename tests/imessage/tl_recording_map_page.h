#pragma once

#include "map_position/tl_map_page.h"
#include "map_position/tl_web_channel.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

// A map page without a web view: it records the page calls a view sends, and
// a test drives its bridge as the page would.
class RecordingMapPage : public TLMapPage
{
public:
    explicit RecordingMapPage(QWidget *owner)
        : TLMapPage(owner)
        , view_(new QWidget(owner))
    {
    }

    QWidget *View() const override { return view_; }
    void Load() override { ++loads; }
    void RunScript(const QString &script) override { scripts << script; }

    // The page reports that it has loaded.
    void loaded() { Bridge()->mapLoadSuccess(); }
    QStringList takeScripts()
    {
        const QStringList taken = scripts;
        scripts.clear();
        return taken;
    }

    QStringList scripts;
    int loads = 0;

private:
    QWidget *view_;
};

// Puts recording pages in place of the web page while it exists.
class RecordingMapPages
{
public:
    RecordingMapPages()
    {
        SetMapPageFactory([this](QWidget *owner) {
            auto *page = new RecordingMapPage(owner);
            m_pages << page;
            return page;
        });
    }
    ~RecordingMapPages() { SetMapPageFactory(MapPageFactory()); }

    int count() const { return m_pages.size(); }
    RecordingMapPage *last() const { return m_pages.isEmpty() ? nullptr : m_pages.last().data(); }

private:
    QList<QPointer<RecordingMapPage>> m_pages;
};
