<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="zh_CN">
<context>
    <name>BassDialog</name>
    <message>
        <source>超低音设置</source>
        <translation>Subwoofer-Einstellungen</translation>
    </message>
    <message>
        <source>请选择通道(最多4个通道)</source>
        <translation>Kanäle wählen (höchstens 4)</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CCAbout</name>
    <message>
        <source>关于</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>软件版本：</source>
        <translation>Softwareversion:</translation>
    </message>
    <message>
        <source>固件版本：</source>
        <translation>Firmwareversion:</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>CCConfirmBox</name>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CCDelectFinishBox</name>
    <message>
        <source>删除成功！</source>
        <translation>Erfolgreich gelöscht!</translation>
    </message>
</context>
<context>
    <name>CCDeleteScene</name>
    <message>
        <source>删除机器单个场景</source>
        <translation>Geräteszenen löschen</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>全部选择</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>请勾选!</source>
        <translation>Bitte ankreuzen!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>您确定要删除选中的场景？</source>
        <translation>Die markierten Szenen wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>CCDeviceNotices</name>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
</context>
<context>
    <name>CCEQGainSingleCh</name>
    <message>
        <source>PK</source>
        <translation>PK</translation>
    </message>
    <message>
        <source>LS</source>
        <translation>LS</translation>
    </message>
    <message>
        <source>HS</source>
        <translation>HS</translation>
    </message>
    <message>
        <source>NF</source>
        <translation>NF</translation>
    </message>
    <message>
        <source>AP1</source>
        <translation>AP1</translation>
    </message>
    <message>
        <source>AP2</source>
        <translation>AP2</translation>
    </message>
    <message>
        <source>Peaking</source>
        <translation>Glockenfilter</translation>
    </message>
    <message>
        <source>Low shelving</source>
        <translation>Tiefen-Shelving</translation>
    </message>
    <message>
        <source>High shelving</source>
        <translation>Höhen-Shelving</translation>
    </message>
    <message>
        <source>Notch</source>
        <translation>Kerbfilter</translation>
    </message>
    <message>
        <source>1&apos; Ord.allpass</source>
        <translation>Allpass 1. Ordnung</translation>
    </message>
    <message>
        <source>2&apos; Ord.allpass</source>
        <translation>Allpass 2. Ordnung</translation>
    </message>
</context>
<context>
    <name>CCEQGainSingleCh_input</name>
    <message>
        <source>PK</source>
        <translation>PK</translation>
    </message>
    <message>
        <source>LS</source>
        <translation>LS</translation>
    </message>
    <message>
        <source>HS</source>
        <translation>HS</translation>
    </message>
    <message>
        <source>NF</source>
        <translation>NF</translation>
    </message>
    <message>
        <source>AP1</source>
        <translation>AP1</translation>
    </message>
    <message>
        <source>AP2</source>
        <translation>AP2</translation>
    </message>
    <message>
        <source>Peaking</source>
        <translation>Glockenfilter</translation>
    </message>
    <message>
        <source>Low shelving</source>
        <translation>Tiefen-Shelving</translation>
    </message>
    <message>
        <source>High shelving</source>
        <translation>Höhen-Shelving</translation>
    </message>
    <message>
        <source>Notch</source>
        <translation>Kerbfilter</translation>
    </message>
    <message>
        <source>1&apos; Ord.allpass</source>
        <translation>Allpass 1. Ordnung</translation>
    </message>
    <message>
        <source>2&apos; Ord.allpass</source>
        <translation>Allpass 2. Ordnung</translation>
    </message>
</context>
<context>
    <name>CCEqPanel</name>
    <message>
        <source>序号</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>频率</source>
        <translation>Freq.</translation>
    </message>
    <message>
        <source>Q值</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>+15</source>
        <translation>+15</translation>
    </message>
    <message>
        <source>0dB</source>
        <translation>0dB</translation>
    </message>
    <message>
        <source>-15</source>
        <translation>-15</translation>
    </message>
    <message>
        <source>直通</source>
        <translation>Bypass</translation>
    </message>
</context>
<context>
    <name>CCEqPanel_input10</name>
    <message>
        <source>序号</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>频率</source>
        <translation>Freq.</translation>
    </message>
    <message>
        <source>Q值</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>+15</source>
        <translation>+15</translation>
    </message>
    <message>
        <source>0dB</source>
        <translation>0dB</translation>
    </message>
    <message>
        <source>-15</source>
        <translation>-15</translation>
    </message>
    <message>
        <source>直通</source>
        <translation>Bypass</translation>
    </message>
</context>
<context>
    <name>CCEquilibriumBtns</name>
    <message>
        <source>参数均衡</source>
        <translation>Parametrischer EQ</translation>
    </message>
    <message>
        <source>图示均衡</source>
        <translation>Grafischer EQ</translation>
    </message>
    <message>
        <source>重置均衡</source>
        <translation>EQ zurücksetzen</translation>
    </message>
    <message>
        <source>直通均衡</source>
        <translation>EQ umgehen</translation>
    </message>
    <message>
        <source>恢复均衡</source>
        <translation>EQ wiederherstellen</translation>
    </message>
</context>
<context>
    <name>CCFactoryGoingBox</name>
    <message>
        <source>恢复出厂设置进行中，请耐心等待......！</source>
        <translation>Werkseinstellungen werden wiederhergestellt, bitte warten......!</translation>
    </message>
</context>
<context>
    <name>CCFilter</name>
    <message>
        <source>巴特沃斯</source>
        <translation>Butterworth</translation>
    </message>
    <message>
        <source>贝塞尔</source>
        <translation>Bessel</translation>
    </message>
    <message>
        <source>宁克</source>
        <translation>Linkwitz</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>6dB/Oct</source>
        <translation>6dB/Okt</translation>
    </message>
    <message>
        <source>12dB/Oct</source>
        <translation>12dB/Okt</translation>
    </message>
    <message>
        <source>18dB/Oct</source>
        <translation>18dB/Okt</translation>
    </message>
    <message>
        <source>24dB/Oct</source>
        <translation>24dB/Okt</translation>
    </message>
    <message>
        <source>30dB/Oct</source>
        <translation>30dB/Okt</translation>
    </message>
    <message>
        <source>36dB/Oct</source>
        <translation>36dB/Okt</translation>
    </message>
    <message>
        <source>42dB/Oct</source>
        <translation>42dB/Okt</translation>
    </message>
    <message>
        <source>48dB/Oct</source>
        <translation>48dB/Okt</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>频率</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>斜率</source>
        <translation>Flankensteilheit</translation>
    </message>
    <message>
        <source>高通滤波</source>
        <translation>Hochpassfilter</translation>
    </message>
    <message>
        <source>低通滤波</source>
        <translation>Tiefpassfilter</translation>
    </message>
</context>
<context>
    <name>CCG9Config</name>
    <message>
        <source>设置</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>高电平混入音量:</source>
        <translation>High-Level-Mix-Lautstärke:</translation>
    </message>
    <message>
        <source>语言(Language):</source>
        <translation>Sprache (Language):</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>简体中文</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Español</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>한국어</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>自动静音:</source>
        <translation>Auto-Stummschaltung:</translation>
    </message>
    <message>
        <source>关</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>3s</source>
        <translation>3s</translation>
    </message>
    <message>
        <source>7s</source>
        <translation>7s</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10s</translation>
    </message>
    <message>
        <source>15s</source>
        <translation>15s</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20s</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30s</translation>
    </message>
    <message>
        <source>节能模式(30-600S):</source>
        <translation>Energiesparen (30-600 s):</translation>
    </message>
    <message>
        <source>高电平噪声门阈值:</source>
        <translation>High-Level-Noise-Gate:</translation>
    </message>
    <message>
        <source>AUX噪声门阈值:</source>
        <translation>AUX-Noise-Gate:</translation>
    </message>
    <message>
        <source>光纤噪声门阈值:</source>
        <translation>Optischer Noise-Gate:</translation>
    </message>
    <message>
        <source>固件升级</source>
        <translation>Firmware-Update</translation>
    </message>
    <message>
        <source>恢复出厂设置</source>
        <translation>Werkseinstellungen</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>0dB</source>
        <translation>0dB</translation>
    </message>
    <message>
        <source>-60dB</source>
        <translation>-60dB</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>该操作将引起设备重启并恢复到出厂时的状态</source>
        <translation>Das Gerät wird neu gestartet und auf die Werkseinstellungen zurückgesetzt.</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>错误型号,升级失败</source>
        <translation>Falsches Modell, Update fehlgeschlagen</translation>
    </message>
    <message>
        <source>错误文件,升级失败</source>
        <translation>Falsche Datei, Update fehlgeschlagen</translation>
    </message>
    <message>
        <source>错误校验和,升级失败</source>
        <translation>Falsche Prüfsumme, Update fehlgeschlagen</translation>
    </message>
    <message>
        <source>设备无应答,恢复出厂设置未完成！</source>
        <translation>Das Gerät hat nicht geantwortet. Das Zurücksetzen auf Werkseinstellungen wurde nicht abgeschlossen!</translation>
    </message>
</context>
<context>
    <name>CCLoaderSingleSceneOnMachine</name>
    <message>
        <source>加载机器单个场景</source>
        <translation>Geräteszene laden</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CCModelButtonOK</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CCMsgBoxChnName</name>
    <message>
        <source>设置通道名称</source>
        <translation>Kanalname festlegen</translation>
    </message>
    <message>
        <source>当前通道的名称</source>
        <translation>Aktueller Kanalname</translation>
    </message>
    <message>
        <source>请输入你需要的名称</source>
        <translation>Neuen Namen eingeben</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CCNoticeBox</name>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CCPasswordInputBox</name>
    <message>
        <source>请输入密码</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>请输入3-8位数字或字母</source>
        <translation>3 bis 8 Buchstaben oder Ziffern</translation>
    </message>
    <message>
        <source>请再次输入密码</source>
        <translation>Passwort wiederholen</translation>
    </message>
    <message>
        <source>请再输入一遍确认</source>
        <translation>Zur Bestätigung erneut eingeben</translation>
    </message>
    <message>
        <source>密码提示</source>
        <translation>Passworthinweis</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>密码不能小于3位！</source>
        <translation>Mindestens 3 Zeichen!</translation>
    </message>
    <message>
        <source>俩次输入不一致，请重新输入！</source>
        <translation>Eingaben ungleich, bitte neu!</translation>
    </message>
</context>
<context>
    <name>CCPopScene</name>
    <message>
        <source>场景管理</source>
        <translation>Szenen</translation>
    </message>
    <message>
        <source> 加载机器上的单个场景</source>
        <translation> Szene vom Gerät laden</translation>
    </message>
    <message>
        <source> 保存单个场景到机器</source>
        <translation> Szene im Gerät speichern</translation>
    </message>
    <message>
        <source> 删除机器上的单个场景</source>
        <translation> Szenen im Gerät löschen</translation>
    </message>
    <message>
        <source> 加载电脑上的单个场景</source>
        <translation> Szene vom PC laden</translation>
    </message>
    <message>
        <source> 保存单个场景到电脑</source>
        <translation> Szene auf dem PC speichern</translation>
    </message>
    <message>
        <source> 加载电脑的整机场景</source>
        <translation> Alle Szenen vom PC laden</translation>
    </message>
    <message>
        <source> 保存整机场景到电脑</source>
        <translation> Alle Szenen auf dem PC speichern</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>场景名为空, 保存失败！</source>
        <translation>Der Szenenname ist leer, Speichern fehlgeschlagen!</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>CCResetEq</name>
    <message>
        <source>重置均衡</source>
        <translation>EQ zurücksetzen</translation>
    </message>
    <message>
        <source>重置所选通道的EQ</source>
        <translation>EQ des gewählten Kanals zurücksetzen</translation>
    </message>
    <message>
        <source>重置所有通道的EQ</source>
        <translation>EQ aller Kanäle zurücksetzen</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CCSaveFinishBox</name>
    <message>
        <source>恭喜，保存数据成功！</source>
        <translation>Die Daten wurden erfolgreich gespeichert!</translation>
    </message>
</context>
<context>
    <name>CCSaveSingleSceneToMachine</name>
    <message>
        <source>保存单个场景到机器</source>
        <translation>Szene im Gerät speichern</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CCSceneAndMiscPanel</name>
    <message>
        <source>输入设置</source>
        <translation>Eingänge</translation>
    </message>
    <message>
        <source>输入音量</source>
        <translation>Eingangspegel</translation>
    </message>
    <message>
        <source>超低音设置</source>
        <translation>Subwoofer</translation>
    </message>
    <message>
        <source>延时计算</source>
        <translation>Delay-Rechner</translation>
    </message>
    <message>
        <source>延时分组</source>
        <translation>Delay-Gruppen</translation>
    </message>
</context>
<context>
    <name>CCSceneListDialog</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CCTitleBar</name>
    <message>
        <source>未连接</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>主音源:</source>
        <translation>Hauptquelle:</translation>
    </message>
    <message>
        <source>高/低电平</source>
        <translation>High/Low-Level</translation>
    </message>
    <message>
        <source>AUX</source>
        <translation>AUX</translation>
    </message>
    <message>
        <source>蓝牙</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>高电平混入</source>
        <translation>High-Level-Mix</translation>
    </message>
    <message>
        <source>当前</source>
        <translation>Aktuell</translation>
    </message>
    <message>
        <source>场景管理</source>
        <translation>Szenen</translation>
    </message>
    <message>
        <source>预设 </source>
        <translation>Preset </translation>
    </message>
</context>
<context>
    <name>CCTotalVolPanel</name>
    <message>
        <source>总音量</source>
        <translation>Gesamtlautstärke</translation>
    </message>
</context>
<context>
    <name>CCUsbLoading</name>
    <message>
        <source>正在加载,请不要断开连接或者关闭DSP电源</source>
        <translation>Wird geladen, bitte die Verbindung nicht trennen und den DSP nicht ausschalten</translation>
    </message>
    <message>
        <source>请等待，谢谢！</source>
        <translation>Bitte warten, danke!</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>DSPCommunicator</name>
    <message>
        <source>场景文件型号错误,加载失败！</source>
        <translation>Die Szenendatei gehört zu einem anderen Modell. Laden fehlgeschlagen!</translation>
    </message>
    <message>
        <source>场景文件已损坏或格式错误,加载失败！</source>
        <translation>Die Szenendatei ist beschädigt oder keine gültige Szenendatei. Laden fehlgeschlagen!</translation>
    </message>
    <message>
        <source>场景文件保存失败！</source>
        <translation>Die Szenendatei konnte nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>设备无应答,数据传输失败！</source>
        <translation>Das Gerät antwortet nicht. Die Übertragung ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>数据传输进行中,请稍后再试！</source>
        <translation>Eine Übertragung läuft. Bitte später erneut versuchen!</translation>
    </message>
    <message>
        <source>恢复出厂设置中断了场景传输,传输未完成！</source>
        <translation>Das Zurücksetzen auf Werkseinstellungen hat die Szenenübertragung unterbrochen. Die Übertragung wurde nicht abgeschlossen!</translation>
    </message>
</context>
<context>
    <name>DelayCalcDialog</name>
    <message>
        <source>延时计算</source>
        <translation>Delay-Rechner</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>单位:</source>
        <translation>Einheit:</translation>
    </message>
    <message>
        <source>单位:毫秒</source>
        <translation>Einheit: ms</translation>
    </message>
    <message>
        <source>单位:厘米</source>
        <translation>Einheit: cm</translation>
    </message>
    <message>
        <source>单位:英寸</source>
        <translation>Einheit: Zoll</translation>
    </message>
</context>
<context>
    <name>DelayGroupDialog</name>
    <message>
        <source>延时分组</source>
        <translation>Delay-Gruppen</translation>
    </message>
    <message>
        <source>请选择通道</source>
        <translation>Kanäle wählen</translation>
    </message>
    <message>
        <source>延时分组设置</source>
        <translation>Delay-Gruppen einstellen</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>G9InputChn</name>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>正相</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>反相</source>
        <translation>Invers</translation>
    </message>
</context>
<context>
    <name>HighInputPanel</name>
    <message>
        <source>输入设置</source>
        <translation>Eingangseinstellungen</translation>
    </message>
    <message>
        <source>重置均衡</source>
        <translation>EQ zurücksetzen</translation>
    </message>
    <message>
        <source>直通均衡</source>
        <translation>EQ umgehen</translation>
    </message>
    <message>
        <source>恢复均衡</source>
        <translation>EQ wiederherstellen</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>InputVolDialog</name>
    <message>
        <source>输入音量</source>
        <translation>Eingangspegel</translation>
    </message>
    <message>
        <source>高1</source>
        <translation>Hi 1</translation>
    </message>
    <message>
        <source>高2</source>
        <translation>Hi 2</translation>
    </message>
    <message>
        <source>高3</source>
        <translation>Hi 3</translation>
    </message>
    <message>
        <source>高4</source>
        <translation>Hi 4</translation>
    </message>
    <message>
        <source>高5</source>
        <translation>Hi 5</translation>
    </message>
    <message>
        <source>高6</source>
        <translation>Hi 6</translation>
    </message>
    <message>
        <source>高7</source>
        <translation>Hi 7</translation>
    </message>
    <message>
        <source>高8</source>
        <translation>Hi 8</translation>
    </message>
    <message>
        <source>高9</source>
        <translation>Hi 9</translation>
    </message>
    <message>
        <source>高10</source>
        <translation>Hi 10</translation>
    </message>
    <message>
        <source>高11</source>
        <translation>Hi 11</translation>
    </message>
    <message>
        <source>高12</source>
        <translation>Hi 12</translation>
    </message>
    <message>
        <source>高/低1</source>
        <translation>H/L 1</translation>
    </message>
    <message>
        <source>高/低2</source>
        <translation>H/L 2</translation>
    </message>
    <message>
        <source>高/低3</source>
        <translation>H/L 3</translation>
    </message>
    <message>
        <source>高/低4</source>
        <translation>H/L 4</translation>
    </message>
    <message>
        <source>高/低5</source>
        <translation>H/L 5</translation>
    </message>
    <message>
        <source>高/低6</source>
        <translation>H/L 6</translation>
    </message>
    <message>
        <source>高/低7</source>
        <translation>H/L 7</translation>
    </message>
    <message>
        <source>高/低8</source>
        <translation>H/L 8</translation>
    </message>
    <message>
        <source>低1</source>
        <translation>Lo 1</translation>
    </message>
    <message>
        <source>低2</source>
        <translation>Lo 2</translation>
    </message>
    <message>
        <source>低3</source>
        <translation>Lo 3</translation>
    </message>
    <message>
        <source>低4</source>
        <translation>Lo 4</translation>
    </message>
    <message>
        <source>低5</source>
        <translation>Lo 5</translation>
    </message>
    <message>
        <source>低6</source>
        <translation>Lo 6</translation>
    </message>
    <message>
        <source>AUX1</source>
        <translation>AUX1</translation>
    </message>
    <message>
        <source>AUX2</source>
        <translation>AUX2</translation>
    </message>
    <message>
        <source>光左</source>
        <translation>Opt L</translation>
    </message>
    <message>
        <source>光右</source>
        <translation>Opt R</translation>
    </message>
    <message>
        <source>蓝左</source>
        <translation>BT L</translation>
    </message>
    <message>
        <source>蓝右</source>
        <translation>BT R</translation>
    </message>
    <message>
        <source>同左</source>
        <translation>Koax L</translation>
    </message>
    <message>
        <source>同右</source>
        <translation>Koax R</translation>
    </message>
</context>
<context>
    <name>ModelSelectionPanel</name>
    <message>
        <source>选择机型：</source>
        <translation>Modell wählen:</translation>
    </message>
    <message>
        <source>加载中, 请等待 ......</source>
        <translation>Wird geladen, bitte warten ......</translation>
    </message>
</context>
<context>
    <name>OutputStrip</name>
    <message>
        <source>高1</source>
        <translation>HP1</translation>
    </message>
    <message>
        <source>高2</source>
        <translation>HP2</translation>
    </message>
    <message>
        <source>高3</source>
        <translation>HP3</translation>
    </message>
    <message>
        <source>高4</source>
        <translation>HP4</translation>
    </message>
    <message>
        <source>高5</source>
        <translation>HP5</translation>
    </message>
    <message>
        <source>高6</source>
        <translation>HP6</translation>
    </message>
    <message>
        <source>高7</source>
        <translation>HP7</translation>
    </message>
    <message>
        <source>高8</source>
        <translation>HP8</translation>
    </message>
    <message>
        <source>高9</source>
        <translation>HP9</translation>
    </message>
    <message>
        <source>高10</source>
        <translation>HP10</translation>
    </message>
    <message>
        <source>高11</source>
        <translation>HP11</translation>
    </message>
    <message>
        <source>高12</source>
        <translation>HP12</translation>
    </message>
    <message>
        <source>高/低1</source>
        <translation>HP/NP1</translation>
    </message>
    <message>
        <source>高/低2</source>
        <translation>HP/NP2</translation>
    </message>
    <message>
        <source>高/低3</source>
        <translation>HP/NP3</translation>
    </message>
    <message>
        <source>高/低4</source>
        <translation>HP/NP4</translation>
    </message>
    <message>
        <source>高/低5</source>
        <translation>HP/NP5</translation>
    </message>
    <message>
        <source>高/低6</source>
        <translation>HP/NP6</translation>
    </message>
    <message>
        <source>低1</source>
        <translation>NP1</translation>
    </message>
    <message>
        <source>低2</source>
        <translation>NP2</translation>
    </message>
    <message>
        <source>低3</source>
        <translation>NP3</translation>
    </message>
    <message>
        <source>低4</source>
        <translation>NP4</translation>
    </message>
    <message>
        <source>低5</source>
        <translation>NP5</translation>
    </message>
    <message>
        <source>低6</source>
        <translation>NP6</translation>
    </message>
    <message>
        <source>AUX1</source>
        <translation>AUX1</translation>
    </message>
    <message>
        <source>AUX2</source>
        <translation>AUX2</translation>
    </message>
    <message>
        <source>光左</source>
        <translation>Opt. L</translation>
    </message>
    <message>
        <source>光右</source>
        <translation>Opt. R</translation>
    </message>
    <message>
        <source>蓝左</source>
        <translation>BT L</translation>
    </message>
    <message>
        <source>蓝右</source>
        <translation>BT R</translation>
    </message>
    <message>
        <source>同左</source>
        <translation>Koax L</translation>
    </message>
    <message>
        <source>同右</source>
        <translation>Koax R</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>正相</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>反相</source>
        <translation>Invers</translation>
    </message>
    <message>
        <source>联调</source>
        <translation>Koppeln</translation>
    </message>
    <message>
        <source>延时</source>
        <translation>Verzög.</translation>
    </message>
    <message>
        <source>确定将</source>
        <translation>EQ- und Filtereinstellungen von </translation>
    </message>
    <message>
        <source>的EQ和滤波器设置复制给</source>
        <translation> auf </translation>
    </message>
    <message>
        <source>吗?</source>
        <translation> übertragen?</translation>
    </message>
    <message>
        <source>高/低7</source>
        <translation>HP/NP7</translation>
    </message>
    <message>
        <source>高/低8</source>
        <translation>HP/NP8</translation>
    </message>
</context>
<context>
    <name>PairPanel</name>
    <message>
        <source>桥接</source>
        <translation>Brücke</translation>
    </message>
    <message>
        <source>确定要将</source>
        <translation>Sollen </translation>
    </message>
    <message>
        <source>和</source>
        <translation> und </translation>
    </message>
    <message>
        <source>设置为桥接模式?</source>
        <translation> gebrückt werden?</translation>
    </message>
</context>
<context>
    <name>SourceLabelColumn</name>
    <message>
        <source>IN</source>
        <translation>EING.</translation>
    </message>
</context>
<context>
    <name>UpdatePanel</name>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>固件升级未完成，功放仍处于升级模式。请重新选择固件文件再次升级，本软件启动时也会提示选择文件。</source>
        <translation>Das Firmware-Update wurde nicht abgeschlossen, der Verstärker ist noch im Update-Modus. Wählen Sie die Firmware-Datei erneut, um das Update zu wiederholen; das Programm fragt auch bei jedem Start danach.</translation>
    </message>
    <message>
        <source>设备无应答，固件升级未完成，功放仍处于升级模式。请重新选择固件文件再次升级，本软件启动时也会提示选择文件。</source>
        <translation>Das Gerät hat nicht geantwortet: Das Firmware-Update wurde nicht abgeschlossen, der Verstärker ist noch im Update-Modus. Wählen Sie die Firmware-Datei erneut, um das Update zu wiederholen; das Programm fragt auch bei jedem Start danach.</translation>
    </message>
</context>
<context>
    <name>UsbThread</name>
    <message>
        <source>待发送的设置过多,部分设置未发送到设备,请稍后重新设置！</source>
        <translation>Zu viele Einstellungen warten auf das Senden; einige haben das Gerät nicht erreicht. Bitte stellen Sie sie gleich noch einmal ein!</translation>
    </message>
</context>
</TS>
