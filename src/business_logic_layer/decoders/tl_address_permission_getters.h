#pragma once

#include <QMetaType>
#include <QString>
#include <QtGlobal>

// Account-wide records that the library both returns on request and pushes
// again when they change.

// Addresses of the service's web pages, by page type.
struct BllGetUrlByTypeStructOut
{
    QString register_; // page type "register" (a reserved word in C++)
    QString faq;
    QString uses;
    QString feedback;
    QString features;
    QString terms;
    QString privacy;
    QString forgot_password;
    QString feedback_attach; // upload address of feedback archives
    QString feedback_web;
    QString sso_web;
    QString welcome;
};

// The user's permissions in the organisation's features; non-zero allows.
struct BllGetUserOrgPropertyStructOut
{
    quint8 alert_group = 0;
    quint8 notice_group = 0;
    quint8 alert_send = 0;
    quint8 roster_permission = 0;
    quint8 map_access = 0;
};

Q_DECLARE_METATYPE(BllGetUrlByTypeStructOut)
Q_DECLARE_METATYPE(BllGetUserOrgPropertyStructOut)

bool decodeBllGetUrlByTypeStructOut(const char *json, BllGetUrlByTypeStructOut *out);
// Each permission is taken only as a JSON number: a string or a boolean reads as 0.
bool decodeBllGetUserOrgPropertyStructOut(const char *json, BllGetUserOrgPropertyStructOut *out);
