#pragma once

#include <QObject>

// Loads the members of the internal directory on a worker thread.
class TLInternalContactMembers : public QObject
{
    Q_OBJECT

public:
    static TLInternalContactMembers *GetInstance();
    void StartLoadMembers();

private:
    TLInternalContactMembers() = default;
};
