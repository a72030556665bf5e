#pragma once

#include "ccmsgboxchnname.h"

#include <QColor>
#include <QWidget>

// The name button at the head of an output-channel strip: shows the channel's
// name, marks the selected channel, its bridge partner and subwoofer channels,
// and renames the channel on a double click (Tab reaches it; Space selects,
// F2 renames).  It reports to its strip only.
class CCChnBtn : public QWidget
{
    Q_OBJECT
public:
    explicit CCChnBtn(QWidget *parent = nullptr);
    ~CCChnBtn() override;

    QString name() const { return m_name; }
    bool isChecked() const { return m_checked; }
    bool isBridgeEnabled() const { return m_bridgeEnabled; }
    bool isBridgeHighlighted() const { return m_bridgeHighlight; }
    bool isBassChannel() const { return m_bassChannel; }
    // The colours the next paint uses, from the flags.
    QColor fillColour() const;
    QColor textColour() const;

    void setBassChFlg(bool flg);
    void setBridgeFlags(bool enabled, bool highlight);
    void setBridgeFlag(bool on);
    void setChecked();

signals:
    // The name the button shows after a rename; the strip makes the field.
    // A box confirmed empty renames nothing and sends nothing.
    void changeChnNameSig(const QString &name);
    void checkChange(bool state);

public slots:
    void setName(QString name);
    void onDisActive();
    void onBridgeShow();
    void onBassChFlg(bool flg);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void select();
    void rename();

    QString m_name;
    bool m_checked = false;
    bool m_bridgeEnabled = false;
    bool m_bridgeHighlight = false;
    bool m_bassChannel = false;
    QColor m_normalColour{0x1A, 0x18, 0x18};
    QColor m_highlightColour{0xFF, 0x5A, 0x00};
};
