<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="zh_CN">
<context>
    <name>BassDialog</name>
    <message>
        <source>超低音设置</source>
        <translation>Impostazioni subwoofer</translation>
    </message>
    <message>
        <source>请选择通道(最多4个通道)</source>
        <translation>Seleziona i canali (massimo 4)</translation>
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
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>软件版本：</source>
        <translation>Versione software:</translation>
    </message>
    <message>
        <source>固件版本：</source>
        <translation>Versione firmware:</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>CCConfirmBox</name>
    <message>
        <source>提示</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>CCDelectFinishBox</name>
    <message>
        <source>删除成功！</source>
        <translation>Eliminazione riuscita!</translation>
    </message>
</context>
<context>
    <name>CCDeleteScene</name>
    <message>
        <source>删除机器单个场景</source>
        <translation>Elimina scene del dispositivo</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>全部选择</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>请勾选!</source>
        <translation>Seleziona una scena!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>您确定要删除选中的场景？</source>
        <translation>Eliminare davvero le scene selezionate?</translation>
    </message>
</context>
<context>
    <name>CCDeviceNotices</name>
    <message>
        <source>提示</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>未连接设备,请连接DSP后再试！</source>
        <translation>Nessun amplificatore collegato. Collegare il DSP e riprovare.</translation>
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
        <translation>Filtro a campana</translation>
    </message>
    <message>
        <source>Low shelving</source>
        <translation>Shelving bassi</translation>
    </message>
    <message>
        <source>High shelving</source>
        <translation>Shelving alti</translation>
    </message>
    <message>
        <source>Notch</source>
        <translation>Filtro notch</translation>
    </message>
    <message>
        <source>1&apos; Ord.allpass</source>
        <translation>Passa-tutto 1° ordine</translation>
    </message>
    <message>
        <source>2&apos; Ord.allpass</source>
        <translation>Passa-tutto 2° ordine</translation>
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
        <translation>Filtro a campana</translation>
    </message>
    <message>
        <source>Low shelving</source>
        <translation>Shelving bassi</translation>
    </message>
    <message>
        <source>High shelving</source>
        <translation>Shelving alti</translation>
    </message>
    <message>
        <source>Notch</source>
        <translation>Filtro notch</translation>
    </message>
    <message>
        <source>1&apos; Ord.allpass</source>
        <translation>Passa-tutto 1° ordine</translation>
    </message>
    <message>
        <source>2&apos; Ord.allpass</source>
        <translation>Passa-tutto 2° ordine</translation>
    </message>
</context>
<context>
    <name>CCEqPanel</name>
    <message>
        <source>序号</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tipo</translation>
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
        <translation>Guad.</translation>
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
        <translation>N.</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tipo</translation>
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
        <translation>Guad.</translation>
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
        <translation>EQ parametrico</translation>
    </message>
    <message>
        <source>图示均衡</source>
        <translation>EQ grafico</translation>
    </message>
    <message>
        <source>重置均衡</source>
        <translation>Azzera EQ</translation>
    </message>
    <message>
        <source>直通均衡</source>
        <translation>Escludi EQ</translation>
    </message>
    <message>
        <source>恢复均衡</source>
        <translation>Ripristina EQ</translation>
    </message>
</context>
<context>
    <name>CCFactoryGoingBox</name>
    <message>
        <source>恢复出厂设置进行中，请耐心等待......！</source>
        <translation>Ripristino delle impostazioni di fabbrica in corso, attendere......!</translation>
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
        <translation>SPENTO</translation>
    </message>
    <message>
        <source>6dB/Oct</source>
        <translation>6dB/ott</translation>
    </message>
    <message>
        <source>12dB/Oct</source>
        <translation>12dB/ott</translation>
    </message>
    <message>
        <source>18dB/Oct</source>
        <translation>18dB/ott</translation>
    </message>
    <message>
        <source>24dB/Oct</source>
        <translation>24dB/ott</translation>
    </message>
    <message>
        <source>30dB/Oct</source>
        <translation>30dB/ott</translation>
    </message>
    <message>
        <source>36dB/Oct</source>
        <translation>36dB/ott</translation>
    </message>
    <message>
        <source>42dB/Oct</source>
        <translation>42dB/ott</translation>
    </message>
    <message>
        <source>48dB/Oct</source>
        <translation>48dB/ott</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>频率</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>斜率</source>
        <translation>Pendenza</translation>
    </message>
    <message>
        <source>高通滤波</source>
        <translation>Passa-alto</translation>
    </message>
    <message>
        <source>低通滤波</source>
        <translation>Passa-basso</translation>
    </message>
</context>
<context>
    <name>CCG9Config</name>
    <message>
        <source>设置</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>高电平混入音量:</source>
        <translation>Volume mix livello alto:</translation>
    </message>
    <message>
        <source>语言(Language):</source>
        <translation>Lingua (Language):</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Automatico</translation>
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
        <translation>Muto automatico:</translation>
    </message>
    <message>
        <source>关</source>
        <translation>Off</translation>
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
        <translation>Risparmio energetico (30-600 s):</translation>
    </message>
    <message>
        <source>高电平噪声门阈值:</source>
        <translation>Noise gate livello alto:</translation>
    </message>
    <message>
        <source>AUX噪声门阈值:</source>
        <translation>Noise gate AUX:</translation>
    </message>
    <message>
        <source>光纤噪声门阈值:</source>
        <translation>Noise gate ottico:</translation>
    </message>
    <message>
        <source>固件升级</source>
        <translation>Aggiorna firmware</translation>
    </message>
    <message>
        <source>恢复出厂设置</source>
        <translation>Reset di fabbrica</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>该操作将引起设备重启并恢复到出厂时的状态</source>
        <translation>Il dispositivo verrà riavviato e riportato alle impostazioni di fabbrica.</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>错误型号,升级失败</source>
        <translation>Modello errato, aggiornamento non riuscito</translation>
    </message>
    <message>
        <source>错误文件,升级失败</source>
        <translation>File errato, aggiornamento non riuscito</translation>
    </message>
    <message>
        <source>错误校验和,升级失败</source>
        <translation>Checksum errato, aggiornamento non riuscito</translation>
    </message>
    <message>
        <source>设备无应答,恢复出厂设置未完成！</source>
        <translation>Il dispositivo non ha risposto. Il ripristino delle impostazioni di fabbrica non è stato completato!</translation>
    </message>
</context>
<context>
    <name>CCLoaderSingleSceneOnMachine</name>
    <message>
        <source>加载机器单个场景</source>
        <translation>Carica una scena del dispositivo</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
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
        <translation>Nome del canale</translation>
    </message>
    <message>
        <source>当前通道的名称</source>
        <translation>Nome attuale del canale</translation>
    </message>
    <message>
        <source>请输入你需要的名称</source>
        <translation>Inserire il nuovo nome</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>CCNoticeBox</name>
    <message>
        <source>提示</source>
        <translation>Avviso</translation>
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
        <translation>Inserire la password</translation>
    </message>
    <message>
        <source>请输入3-8位数字或字母</source>
        <translation>Da 3 a 8 lettere o cifre</translation>
    </message>
    <message>
        <source>请再次输入密码</source>
        <translation>Ripetere la password</translation>
    </message>
    <message>
        <source>请再输入一遍确认</source>
        <translation>Reinserirla per conferma</translation>
    </message>
    <message>
        <source>密码提示</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>密码不能小于3位！</source>
        <translation>Almeno 3 caratteri!</translation>
    </message>
    <message>
        <source>俩次输入不一致，请重新输入！</source>
        <translation>Voci diverse, riprovare!</translation>
    </message>
</context>
<context>
    <name>CCPopScene</name>
    <message>
        <source>场景管理</source>
        <translation>Scene</translation>
    </message>
    <message>
        <source> 加载机器上的单个场景</source>
        <translation> Carica una scena dal dispositivo</translation>
    </message>
    <message>
        <source> 保存单个场景到机器</source>
        <translation> Salva una scena sul dispositivo</translation>
    </message>
    <message>
        <source> 删除机器上的单个场景</source>
        <translation> Elimina scene dal dispositivo</translation>
    </message>
    <message>
        <source> 加载电脑上的单个场景</source>
        <translation> Carica una scena dal PC</translation>
    </message>
    <message>
        <source> 保存单个场景到电脑</source>
        <translation> Salva una scena sul PC</translation>
    </message>
    <message>
        <source> 加载电脑的整机场景</source>
        <translation> Carica tutte le scene dal PC</translation>
    </message>
    <message>
        <source> 保存整机场景到电脑</source>
        <translation> Salva tutte le scene sul PC</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>场景名为空, 保存失败！</source>
        <translation>Il nome della scena è vuoto, salvataggio non riuscito!</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>CCResetEq</name>
    <message>
        <source>重置均衡</source>
        <translation>Ripristina EQ</translation>
    </message>
    <message>
        <source>重置所选通道的EQ</source>
        <translation>Ripristina l&apos;EQ del canale scelto</translation>
    </message>
    <message>
        <source>重置所有通道的EQ</source>
        <translation>Ripristina l&apos;EQ di tutti i canali</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>CCSaveFinishBox</name>
    <message>
        <source>恭喜，保存数据成功！</source>
        <translation>Dati salvati correttamente!</translation>
    </message>
</context>
<context>
    <name>CCSaveSingleSceneToMachine</name>
    <message>
        <source>保存单个场景到机器</source>
        <translation>Salva una scena sul dispositivo</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>CCSceneAndMiscPanel</name>
    <message>
        <source>输入设置</source>
        <translation>Impostazioni ingressi</translation>
    </message>
    <message>
        <source>输入音量</source>
        <translation>Vol. ingressi</translation>
    </message>
    <message>
        <source>超低音设置</source>
        <translation>Subwoofer</translation>
    </message>
    <message>
        <source>延时计算</source>
        <translation>Calcolo ritardi</translation>
    </message>
    <message>
        <source>延时分组</source>
        <translation>Gruppi ritardo</translation>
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
        <translation>Non connesso</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>主音源:</source>
        <translation>Sorgente principale:</translation>
    </message>
    <message>
        <source>高/低电平</source>
        <translation>Livello alto/basso</translation>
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
        <translation>Mix livello alto</translation>
    </message>
    <message>
        <source>当前</source>
        <translation>Attuale</translation>
    </message>
    <message>
        <source>场景管理</source>
        <translation>Scene</translation>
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
        <translation>Generale</translation>
    </message>
</context>
<context>
    <name>CCUsbLoading</name>
    <message>
        <source>正在加载,请不要断开连接或者关闭DSP电源</source>
        <translation>Caricamento in corso, non scollegare né spegnere il DSP</translation>
    </message>
    <message>
        <source>请等待，谢谢！</source>
        <translation>Attendere, grazie!</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>DSPCommunicator</name>
    <message>
        <source>场景文件型号错误,加载失败！</source>
        <translation>Il file di scena è di un altro modello. Caricamento non riuscito!</translation>
    </message>
    <message>
        <source>场景文件已损坏或格式错误,加载失败！</source>
        <translation>Il file di scena è danneggiato o non è un file di scena valido. Caricamento non riuscito!</translation>
    </message>
    <message>
        <source>场景文件保存失败！</source>
        <translation>Impossibile salvare il file di scena!</translation>
    </message>
    <message>
        <source>设备无应答,数据传输失败！</source>
        <translation>Il dispositivo non risponde. Trasferimento non riuscito!</translation>
    </message>
    <message>
        <source>数据传输进行中,请稍后再试！</source>
        <translation>Trasferimento in corso. Riprovare più tardi!</translation>
    </message>
    <message>
        <source>恢复出厂设置中断了场景传输,传输未完成！</source>
        <translation>Il ripristino delle impostazioni di fabbrica ha interrotto il trasferimento delle scene. Il trasferimento non è stato completato!</translation>
    </message>
    <message>
        <source>无法读取场景文件,加载失败！</source>
        <translation>Impossibile leggere il file di scena. Caricamento non riuscito!</translation>
    </message>
    <message>
        <source>场景文件中有超出%1~%2Hz的分频频率,已调整到范围内：</source>
        <translation>Il file di scena conteneva frequenze di crossover fuori da %1–%2 Hz; sono state riportate nell&apos;intervallo:</translation>
    </message>
    <message>
        <source>%1 %2：文件中为%3Hz,现为%4Hz</source>
        <translation>%1 %2: %3 Hz nel file, ora %4 Hz</translation>
    </message>
    <message>
        <source>场景%1</source>
        <translation>Scena %1</translation>
    </message>
    <message>
        <source>高通滤波</source>
        <translation>Passa-alto</translation>
    </message>
    <message>
        <source>低通滤波</source>
        <translation>Passa-basso</translation>
    </message>
    <message>
        <source>……另有%1处</source>
        <translation>… e altri %1</translation>
    </message>
    <message>
        <source>设备无应答,场景保存未完成！</source>
        <translation>Il dispositivo non ha risposto. Il salvataggio della scena non è stato completato!</translation>
    </message>
    <message>
        <source>设备无应答,场景删除未完成！</source>
        <translation>Il dispositivo non ha risposto. L&apos;eliminazione delle scene non è stata completata!</translation>
    </message>
</context>
<context>
    <name>DelayCalcDialog</name>
    <message>
        <source>延时计算</source>
        <translation>Calcolo ritardi</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>单位:</source>
        <translation>Unità:</translation>
    </message>
    <message>
        <source>单位:毫秒</source>
        <translation>Unità: ms</translation>
    </message>
    <message>
        <source>单位:厘米</source>
        <translation>Unità: cm</translation>
    </message>
    <message>
        <source>单位:英寸</source>
        <translation>Unità: pollici</translation>
    </message>
</context>
<context>
    <name>DelayGroupDialog</name>
    <message>
        <source>延时分组</source>
        <translation>Gruppi di ritardo</translation>
    </message>
    <message>
        <source>请选择通道</source>
        <translation>Seleziona i canali</translation>
    </message>
    <message>
        <source>延时分组设置</source>
        <translation>Impostazione gruppi di ritardo</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>EditedChannelCaption</name>
    <message>
        <source>正在编辑</source>
        <translation>Modifica di</translation>
    </message>
</context>
<context>
    <name>F5Window</name>
    <message>
        <source>高电平</source>
        <translation>Livello alto</translation>
    </message>
    <message>
        <source>Aux</source>
        <translation>Aux</translation>
    </message>
    <message>
        <source>蓝牙</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>光纤</source>
        <translation>Ottico</translation>
    </message>
</context>
<context>
    <name>G9InputChn</name>
    <message>
        <source>OFF</source>
        <translation>SPENTO</translation>
    </message>
    <message>
        <source>正相</source>
        <translation>0°</translation>
    </message>
    <message>
        <source>反相</source>
        <translation>180°</translation>
    </message>
</context>
<context>
    <name>G9Window</name>
    <message>
        <source>高/低电平</source>
        <translation>Livello alto/basso</translation>
    </message>
    <message>
        <source>Aux</source>
        <translation>Aux</translation>
    </message>
    <message>
        <source>蓝牙</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>光纤</source>
        <translation>Ottico</translation>
    </message>
</context>
<context>
    <name>H2Window</name>
    <message>
        <source>高/低电平</source>
        <translation>Livello alto/basso</translation>
    </message>
    <message>
        <source>Aux</source>
        <translation>Aux</translation>
    </message>
    <message>
        <source>蓝牙</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>光纤</source>
        <translation>Ottico</translation>
    </message>
</context>
<context>
    <name>HighInputPanel</name>
    <message>
        <source>输入设置</source>
        <translation>Impostazioni ingressi</translation>
    </message>
    <message>
        <source>重置均衡</source>
        <translation>Azzera EQ</translation>
    </message>
    <message>
        <source>直通均衡</source>
        <translation>Escludi EQ</translation>
    </message>
    <message>
        <source>恢复均衡</source>
        <translation>Riattiva EQ</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>InputNames</name>
    <message>
        <source>高1</source>
        <translation>AL1</translation>
    </message>
    <message>
        <source>高2</source>
        <translation>AL2</translation>
    </message>
    <message>
        <source>高3</source>
        <translation>AL3</translation>
    </message>
    <message>
        <source>高4</source>
        <translation>AL4</translation>
    </message>
    <message>
        <source>高5</source>
        <translation>AL5</translation>
    </message>
    <message>
        <source>高6</source>
        <translation>AL6</translation>
    </message>
    <message>
        <source>高7</source>
        <translation>AL7</translation>
    </message>
    <message>
        <source>高8</source>
        <translation>AL8</translation>
    </message>
    <message>
        <source>高9</source>
        <translation>AL9</translation>
    </message>
    <message>
        <source>高10</source>
        <translation>AL10</translation>
    </message>
    <message>
        <source>高11</source>
        <translation>AL11</translation>
    </message>
    <message>
        <source>高12</source>
        <translation>AL12</translation>
    </message>
    <message>
        <source>高/低1</source>
        <translation>AL/BL1</translation>
    </message>
    <message>
        <source>高/低2</source>
        <translation>AL/BL2</translation>
    </message>
    <message>
        <source>高/低3</source>
        <translation>AL/BL3</translation>
    </message>
    <message>
        <source>高/低4</source>
        <translation>AL/BL4</translation>
    </message>
    <message>
        <source>高/低5</source>
        <translation>AL/BL5</translation>
    </message>
    <message>
        <source>高/低6</source>
        <translation>AL/BL6</translation>
    </message>
    <message>
        <source>高/低7</source>
        <translation>AL/BL7</translation>
    </message>
    <message>
        <source>高/低8</source>
        <translation>AL/BL8</translation>
    </message>
    <message>
        <source>低1</source>
        <translation>BL1</translation>
    </message>
    <message>
        <source>低2</source>
        <translation>BL2</translation>
    </message>
    <message>
        <source>低3</source>
        <translation>BL3</translation>
    </message>
    <message>
        <source>低4</source>
        <translation>BL4</translation>
    </message>
    <message>
        <source>低5</source>
        <translation>BL5</translation>
    </message>
    <message>
        <source>低6</source>
        <translation>BL6</translation>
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
        <translation>Ott S</translation>
    </message>
    <message>
        <source>光右</source>
        <translation>Ott D</translation>
    </message>
    <message>
        <source>蓝左</source>
        <translation>BT S</translation>
    </message>
    <message>
        <source>蓝右</source>
        <translation>BT D</translation>
    </message>
    <message>
        <source>同左</source>
        <translation>Coax S</translation>
    </message>
    <message>
        <source>同右</source>
        <translation>Coax D</translation>
    </message>
</context>
<context>
    <name>InputVolDialog</name>
    <message>
        <source>输入音量</source>
        <translation>Volume ingressi</translation>
    </message>
</context>
<context>
    <name>J35Window</name>
    <message>
        <source>高/低电平</source>
        <translation>Livello alto/basso</translation>
    </message>
    <message>
        <source>Aux</source>
        <translation>Aux</translation>
    </message>
    <message>
        <source>蓝牙</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>光纤</source>
        <translation>Ottico</translation>
    </message>
</context>
<context>
    <name>ModelSelectionPanel</name>
    <message>
        <source>选择机型：</source>
        <translation>Seleziona il modello:</translation>
    </message>
    <message>
        <source>加载中, 请等待 ......</source>
        <translation>Caricamento, attendere ......</translation>
    </message>
</context>
<context>
    <name>ModelWindow</name>
    <message>
        <source>提示</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>保存成功！</source>
        <translation>Salvataggio riuscito!</translation>
    </message>
    <message>
        <source>场景文件保存失败！</source>
        <translation>Impossibile salvare il file di scena!</translation>
    </message>
    <message>
        <source>无法读取固件文件,升级失败</source>
        <translation>Impossibile leggere il file del firmware, aggiornamento non riuscito</translation>
    </message>
    <message>
        <source>数据传输进行中,请稍后再试！</source>
        <translation>Trasferimento in corso. Riprovare più tardi!</translation>
    </message>
    <message>
        <source>设备无应答,正在重试,请稍候......</source>
        <translation>Il dispositivo non risponde. Nuovo tentativo in corso, attendere......</translation>
    </message>
</context>
<context>
    <name>Orbi59Window</name>
    <message>
        <source>高电平</source>
        <translation>Livello alto</translation>
    </message>
    <message>
        <source>Aux</source>
        <translation>Aux</translation>
    </message>
    <message>
        <source>蓝牙</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>光纤</source>
        <translation>Ottico</translation>
    </message>
    <message>
        <source>低电平</source>
        <translation>Livello basso</translation>
    </message>
    <message>
        <source>同轴</source>
        <translation>Coassiale</translation>
    </message>
</context>
<context>
    <name>OutputStrip</name>
    <message>
        <source>OFF</source>
        <translation>SPENTO</translation>
    </message>
    <message>
        <source>正相</source>
        <translation>0°</translation>
    </message>
    <message>
        <source>反相</source>
        <translation>180°</translation>
    </message>
    <message>
        <source>联调</source>
        <translation>Collega</translation>
    </message>
    <message>
        <source>延时</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>确定将</source>
        <translation>Copiare le impostazioni di EQ e filtro di </translation>
    </message>
    <message>
        <source>的EQ和滤波器设置复制给</source>
        <translation> su </translation>
    </message>
    <message>
        <source>吗?</source>
        <translation>?</translation>
    </message>
</context>
<context>
    <name>PairPanel</name>
    <message>
        <source>桥接</source>
        <translation>Bridge</translation>
    </message>
    <message>
        <source>确定要将</source>
        <translation>Impostare </translation>
    </message>
    <message>
        <source>和</source>
        <translation> e </translation>
    </message>
    <message>
        <source>设置为桥接模式?</source>
        <translation> in modalità bridge?</translation>
    </message>
</context>
<context>
    <name>R3LWindow</name>
    <message>
        <source>高/低电平</source>
        <translation>Livello alto/basso</translation>
    </message>
    <message>
        <source>Aux</source>
        <translation>Aux</translation>
    </message>
    <message>
        <source>蓝牙</source>
        <translation>Bluetooth</translation>
    </message>
</context>
<context>
    <name>R3Window</name>
    <message>
        <source>高电平</source>
        <translation>Livello alto</translation>
    </message>
    <message>
        <source>Aux</source>
        <translation>Aux</translation>
    </message>
    <message>
        <source>蓝牙</source>
        <translation>Bluetooth</translation>
    </message>
</context>
<context>
    <name>SourceLabelColumn</name>
    <message>
        <source>IN</source>
        <translation>IN</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>打开升级文件</source>
        <translation>Apri file di aggiornamento</translation>
    </message>
    <message>
        <source>未选择固件文件，本软件将退出。
功放仍处于升级模式，
下次启动时请选择固件文件完成升级。</source>
        <translation>Nessun file del firmware scelto: il programma termina.
L&apos;amplificatore resta in modalità aggiornamento;
scegliere il file al prossimo avvio.</translation>
    </message>
</context>
<context>
    <name>UpdatePanel</name>
    <message>
        <source>提示</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>固件升级未完成，功放仍处于升级模式。请重新选择固件文件再次升级，本软件启动时也会提示选择文件。</source>
        <translation>L&apos;aggiornamento del firmware non è stato completato e l&apos;amplificatore è ancora in modalità aggiornamento. Scegliere di nuovo il file del firmware per ripetere l&apos;aggiornamento; il programma lo chiede anche a ogni avvio.</translation>
    </message>
    <message>
        <source>设备无应答，固件升级未完成，功放仍处于升级模式。请重新选择固件文件再次升级，本软件启动时也会提示选择文件。</source>
        <translation>Il dispositivo non ha risposto: l&apos;aggiornamento del firmware non è stato completato e l&apos;amplificatore è ancora in modalità aggiornamento. Scegliere di nuovo il file del firmware per ripetere l&apos;aggiornamento; il programma lo chiede anche a ogni avvio.</translation>
    </message>
    <message>
        <source>固件升级完成！功放正在重启，稍后本软件将重新连接。</source>
        <translation>Aggiornamento del firmware completato! L&apos;amplificatore si sta riavviando; il programma si ricollegherà tra un momento.</translation>
    </message>
</context>
<context>
    <name>UsbThread</name>
    <message>
        <source>待发送的设置过多,部分设置未发送到设备,请稍后重新设置！</source>
        <translation>Troppe impostazioni sono in attesa di invio; alcune non hanno raggiunto il dispositivo. Reimpostale tra un momento!</translation>
    </message>
</context>
<context>
    <name>V7Window</name>
    <message>
        <source>高电平</source>
        <translation>Livello alto</translation>
    </message>
    <message>
        <source>Aux</source>
        <translation>Aux</translation>
    </message>
    <message>
        <source>蓝牙</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>光纤</source>
        <translation>Ottico</translation>
    </message>
</context>
<context>
    <name>W47Window</name>
    <message>
        <source>高/低电平</source>
        <translation>Livello alto/basso</translation>
    </message>
    <message>
        <source>Aux</source>
        <translation>Aux</translation>
    </message>
    <message>
        <source>蓝牙</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>光纤</source>
        <translation>Ottico</translation>
    </message>
</context>
<context>
    <name>g9awindow</name>
    <message>
        <source>高/低电平</source>
        <translation>Livello alto/basso</translation>
    </message>
    <message>
        <source>Aux</source>
        <translation>Aux</translation>
    </message>
    <message>
        <source>蓝牙</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>光纤</source>
        <translation>Ottico</translation>
    </message>
</context>
</TS>
