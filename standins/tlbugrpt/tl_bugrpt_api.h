#pragma once

// The crash reporter's interface as the client calls it: an object with six
// operations, reached through the export TLBugRptAPISingletonPtr.
class TLBugRptAPI
{
public:
    virtual void SetUserName(const char *name) = 0;
    virtual void SetVersion(const char *version) = 0;
    virtual void SetAppId(const char *appId) = 0;
    virtual void SetDumpFolder(const char *folder) = 0;
    virtual void SetLogFolder(const char *folder) = 0;
    virtual void Start() = 0;

protected:
    ~TLBugRptAPI() = default;
};

extern "C" {
typedef TLBugRptAPI *(*TLBugRptAPISingletonPtrFn)();
}
