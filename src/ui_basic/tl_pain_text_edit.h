#pragma once

#include <QPlainTextEdit>

// A plain-text editor whose text is kept within a number of UTF-8 bytes and,
// with the filter on, free of the characters of its filter mode (see
// WithoutFilteredCharacters). A maximum of 0 admits no text.
class TLPainTextEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit TLPainTextEdit(QWidget *parent = nullptr);
    ~TLPainTextEdit() override;

    void SetMaxLength(int bytes);
    void SetFilterEnabled(bool on);
    void SetFilterMode(int mode);
    void SetFontPixelSizeScaled(int pixelSize);
    void SetFixedHeightScaled(int height);

private slots:
    void onTextChanged();

private:
    int maximum_ = 0;
    bool filter_on_ = false;
    int filter_mode_ = 0;
};
