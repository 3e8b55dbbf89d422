#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QWidget>

class BasicDialog;
class QTimer;

// What the camera and video windows are made of.

// A camera or video window's frame: the title, no maximise button and no
// title icon, the content flush with the frame, a window of its own.
void PrepareMediaWindow(BasicDialog *window, const QString &title);
// The black 640 x 480 area the streaming library draws into, through the
// area's own native window.
BasicDpiAwareWidget<QWidget> *NativeVideoArea(QWidget *parent);
// The black bar of 40 under the picture that holds the controls.
BasicDpiAwareWidget<QWidget> *MediaControlBar(QWidget *parent);
// A button whose look the style sheet gives by its object name.
BasicDpiAwareWidget<QPushButton> *MediaButton(QWidget *parent, const char *objectName,
                                               const QString &text = QString());
// A grey time label of the given font pixel size.
BasicDpiAwareWidget<QLabel> *MediaTimeLabel(QWidget *parent, const QString &text, const QString &style);
// Stops and drops a pending one-shot start.
void DropStartTimer(QTimer **timer);
