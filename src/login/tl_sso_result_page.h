#pragma once

#include <QString>

// What the single sign-on service's result page says.
struct SsoResultPage
{
    QString code;
    QString account;
    QString token;
    QString result_code;
    QString result_desc;
    QString error_code;
};

// The title the result page carries.
extern const QString kSsoResultPageTitle;

// Reads the two hidden paragraphs of the result page: "retAdfsCode:" with
// the code and "retAdfsDesc:" with a JSON object. Account and token come
// back trimmed, empty when the description is not a JSON object.
SsoResultPage ReadSsoResultPage(const QString &html);
