#pragma once

#include "appvar.h"

#include <cstdint>
#include <QByteArray>
#include <QObject>
#include <QString>

// The protocol engine of a model window, on the GUI thread: holds the seven
// parameter images and turns every change already stored in `liveAppVar` into
// one framed request, emitted as a 64-byte copy through `eqParams_0x16`.
// The answer side (dispatcher and handlers) is defined in a source file of
// its own and works on the protected state below.
class DSPCommunicator : public QObject
{
    Q_OBJECT
public:
    // One row of the framed command table.  `length` is N, or -1 where the
    // request carries a variable amount of data.
    struct CommandInfo
    {
        quint8 command;
        quint8 direction;
        int length;
        const char *builtBy;
    };
    static const CommandInfo *commandTable(int *count);
    static const CommandInfo *commandInfo(quint8 command, quint8 direction, int length = -1);

    DSPCommunicator(unsigned outChnCount, unsigned inChnCount, QObject *parent = nullptr);
    ~DSPCommunicator() override;

    // Emits one 64-byte framed request.
    void dsp_send_frame(const uint8_t *frame);

    void dsp_send_out_eq_para(int ch, int band);
    void dsp_send_in_eq_para(int ch, int band);
    void dsp_send_highpass_para(int ch);
    void dsp_send_lowpass_para(int ch);
    void dsp_send_vol_para(int in, int out);
    void dsp_send_mute_para(int in, int out);
    void dsp_send_delay_para(int ch);
    void dsp_send_phase_para(int ch);
    void dsp_send_in_phase_para(int ch);
    void dsp_send_eq_bypass_para(int in, int out, bool bypass);
    void dsp_send_eq_reset_para(int in, int out);
    void dsp_send_chn_name(const char *name, char in, char out);
    void dsp_send_link_group_para();
    void dsp_send_bridge_para();
    void dsp_send_active_chn(int mask);
    void dsp_send_input_active_chn(int mask);
    void dsp_send_Mute_Thres_dB_para(int type, int dB);
    void dsp_send_mix_vol_para(int value);
    void dsp_read_pref_chunk(int preset, int in, int out, int chunk);
    void dsp_read_preset_name(int preset);
    void dsp_send_pref_chunk(int preset, int in, int out, int chunk, const uint8_t *data, int len);
    void dsp_upload_preset(int preset);

    // Milliseconds the EQ reset blocks its caller so the device can settle.
    static constexpr int EqResetSettleMs = 200;

signals:
    void eqParams_0x16(QByteArray data);

protected:
    // Builds and emits one request after checking it against the table.
    bool sendRequest(quint8 command, quint8 direction, quint8 selector, quint8 in, quint8 out,
                     const QByteArray &data = QByteArray());
    bool validOutput(int ch, const char *who) const; // 0-based
    bool validInput(int ch, const char *who) const; // 0-based
    QByteArray levelForm(int in, int out, bool mute) const;

    unsigned outChnCount;
    unsigned inChnCount;
    bool initDone = false;
    int lastPreset = 0;
    bool multiTransfer = false;
    QString saveFileName;
    AppVar images[AppVarLimits::SceneCount];
};
