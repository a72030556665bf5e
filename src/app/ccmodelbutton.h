#pragma once

#include <QString>
#include <QWidget>

// A model's tick button on the selection and update panels: a rounded box
// whose outline shows the ticked state; a left press toggles it.
class CCModelButton : public QWidget
{
    Q_OBJECT
public:
    explicit CCModelButton(QWidget *parent = nullptr);

    void setText(const QString &label);
    QString text() const { return label; }
    bool isChecked() const { return checked; }
    // Program-set state: not announced.
    void setChecked(bool on);

signals:
    void checkChange(bool checked);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString label = QStringLiteral("R3");
    bool checked = false;
};
