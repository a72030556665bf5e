<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="zh_CN">
<context>
    <name>CCAbout</name>
    <message>
        <source>关于</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>软件版本：</source>
        <translation>Version du logiciel :</translation>
    </message>
    <message>
        <source>固件版本：</source>
        <translation>Version du firmware :</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>CCConfirmBox</name>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CCDelectFinishBox</name>
    <message>
        <source>删除成功！</source>
        <translation>Suppression réussie !</translation>
    </message>
</context>
<context>
    <name>CCDeleteScene</name>
    <message>
        <source>删除机器单个场景</source>
        <translation>Supprimer des scènes de l&apos;appareil</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>全部选择</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>请勾选!</source>
        <translation>Cochez une scène !</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Avis</translation>
    </message>
    <message>
        <source>您确定要删除选中的场景？</source>
        <translation>Voulez-vous vraiment supprimer les scènes cochées ?</translation>
    </message>
</context>
<context>
    <name>CCDeviceNotices</name>
    <message>
        <source>提示</source>
        <translation>Information</translation>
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
        <translation>Filtre en cloche</translation>
    </message>
    <message>
        <source>Low shelving</source>
        <translation>Plateau grave</translation>
    </message>
    <message>
        <source>High shelving</source>
        <translation>Plateau aigu</translation>
    </message>
    <message>
        <source>Notch</source>
        <translation>Filtre réjecteur</translation>
    </message>
    <message>
        <source>1&apos; Ord.allpass</source>
        <translation>Passe-tout 1er ordre</translation>
    </message>
    <message>
        <source>2&apos; Ord.allpass</source>
        <translation>Passe-tout 2e ordre</translation>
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
        <translation>Filtre en cloche</translation>
    </message>
    <message>
        <source>Low shelving</source>
        <translation>Plateau grave</translation>
    </message>
    <message>
        <source>High shelving</source>
        <translation>Plateau aigu</translation>
    </message>
    <message>
        <source>Notch</source>
        <translation>Filtre réjecteur</translation>
    </message>
    <message>
        <source>1&apos; Ord.allpass</source>
        <translation>Passe-tout 1er ordre</translation>
    </message>
    <message>
        <source>2&apos; Ord.allpass</source>
        <translation>Passe-tout 2e ordre</translation>
    </message>
</context>
<context>
    <name>CCEqPanel</name>
    <message>
        <source>序号</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>频率</source>
        <translation>Fréq.</translation>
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
        <translation>N°</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>频率</source>
        <translation>Fréq.</translation>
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
        <translation>EQ paramétrique</translation>
    </message>
    <message>
        <source>图示均衡</source>
        <translation>EQ graphique</translation>
    </message>
    <message>
        <source>重置均衡</source>
        <translation>Réinitialiser l&apos;EQ</translation>
    </message>
    <message>
        <source>直通均衡</source>
        <translation>Contourner l&apos;EQ</translation>
    </message>
    <message>
        <source>恢复均衡</source>
        <translation>Rétablir l&apos;EQ</translation>
    </message>
</context>
<context>
    <name>CCFactoryGoingBox</name>
    <message>
        <source>恢复出厂设置进行中，请耐心等待......！</source>
        <translation>Restauration des paramètres d&apos;usine en cours, veuillez patienter......!</translation>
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
        <translation>ARRÊT</translation>
    </message>
    <message>
        <source>6dB/Oct</source>
        <translation>6dB/oct</translation>
    </message>
    <message>
        <source>12dB/Oct</source>
        <translation>12dB/oct</translation>
    </message>
    <message>
        <source>18dB/Oct</source>
        <translation>18dB/oct</translation>
    </message>
    <message>
        <source>24dB/Oct</source>
        <translation>24dB/oct</translation>
    </message>
    <message>
        <source>30dB/Oct</source>
        <translation>30dB/oct</translation>
    </message>
    <message>
        <source>36dB/Oct</source>
        <translation>36dB/oct</translation>
    </message>
    <message>
        <source>42dB/Oct</source>
        <translation>42dB/oct</translation>
    </message>
    <message>
        <source>48dB/Oct</source>
        <translation>48dB/oct</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>频率</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>斜率</source>
        <translation>Pente</translation>
    </message>
    <message>
        <source>高通滤波</source>
        <translation>Filtre passe-haut</translation>
    </message>
    <message>
        <source>低通滤波</source>
        <translation>Filtre passe-bas</translation>
    </message>
</context>
<context>
    <name>CCG9Config</name>
    <message>
        <source>设置</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>高电平混入音量:</source>
        <translation>Volume mixage niveau haut :</translation>
    </message>
    <message>
        <source>语言(Language):</source>
        <translation>Langue (Language) :</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Automatique</translation>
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
        <translation>Sourdine auto :</translation>
    </message>
    <message>
        <source>关</source>
        <translation>Désactivé</translation>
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
        <translation>Économie d&apos;énergie (30-600 s) :</translation>
    </message>
    <message>
        <source>高电平噪声门阈值:</source>
        <translation>Noise gate niveau haut :</translation>
    </message>
    <message>
        <source>AUX噪声门阈值:</source>
        <translation>Noise gate AUX :</translation>
    </message>
    <message>
        <source>光纤噪声门阈值:</source>
        <translation>Noise gate optique :</translation>
    </message>
    <message>
        <source>固件升级</source>
        <translation>Mise à jour firmware</translation>
    </message>
    <message>
        <source>恢复出厂设置</source>
        <translation>Réglages d&apos;usine</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>À propos</translation>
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
        <translation>Avis</translation>
    </message>
    <message>
        <source>该操作将引起设备重启并恢复到出厂时的状态</source>
        <translation>L&apos;appareil va redémarrer et revenir à ses réglages d&apos;usine.</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>错误型号,升级失败</source>
        <translation>Mauvais modèle, échec de la mise à jour</translation>
    </message>
    <message>
        <source>错误文件,升级失败</source>
        <translation>Mauvais fichier, échec de la mise à jour</translation>
    </message>
    <message>
        <source>错误校验和,升级失败</source>
        <translation>Somme de contrôle erronée, échec de la mise à jour</translation>
    </message>
</context>
<context>
    <name>CCLoaderSingleSceneOnMachine</name>
    <message>
        <source>加载机器单个场景</source>
        <translation>Charger une scène de l&apos;appareil</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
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
        <translation>Nom du canal</translation>
    </message>
    <message>
        <source>当前通道的名称</source>
        <translation>Nom actuel du canal</translation>
    </message>
    <message>
        <source>请输入你需要的名称</source>
        <translation>Saisissez le nouveau nom</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CCNoticeBox</name>
    <message>
        <source>提示</source>
        <translation>Information</translation>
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
        <translation>Saisissez le mot de passe</translation>
    </message>
    <message>
        <source>请输入3-8位数字或字母</source>
        <translation>3 à 8 lettres ou chiffres</translation>
    </message>
    <message>
        <source>请再次输入密码</source>
        <translation>Confirmez le mot de passe</translation>
    </message>
    <message>
        <source>请再输入一遍确认</source>
        <translation>Saisissez-le à nouveau</translation>
    </message>
    <message>
        <source>密码提示</source>
        <translation>Indication</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>密码不能小于3位！</source>
        <translation>3 caractères minimum !</translation>
    </message>
    <message>
        <source>俩次输入不一致，请重新输入！</source>
        <translation>Saisies différentes, recommencez !</translation>
    </message>
</context>
<context>
    <name>CCPopScene</name>
    <message>
        <source>场景管理</source>
        <translation>Scènes</translation>
    </message>
    <message>
        <source> 加载机器上的单个场景</source>
        <translation> Charger une scène de l&apos;appareil</translation>
    </message>
    <message>
        <source> 保存单个场景到机器</source>
        <translation> Enregistrer une scène dans l&apos;appareil</translation>
    </message>
    <message>
        <source> 删除机器上的单个场景</source>
        <translation> Supprimer des scènes de l&apos;appareil</translation>
    </message>
    <message>
        <source> 加载电脑上的单个场景</source>
        <translation> Charger une scène depuis le PC</translation>
    </message>
    <message>
        <source> 保存单个场景到电脑</source>
        <translation> Enregistrer une scène sur le PC</translation>
    </message>
    <message>
        <source> 加载电脑的整机场景</source>
        <translation> Charger toutes les scènes depuis le PC</translation>
    </message>
    <message>
        <source> 保存整机场景到电脑</source>
        <translation> Enregistrer toutes les scènes sur le PC</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Avis</translation>
    </message>
    <message>
        <source>场景名为空, 保存失败！</source>
        <translation>Le nom de la scène est vide, échec de l&apos;enregistrement !</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>CCResetEq</name>
    <message>
        <source>重置均衡</source>
        <translation>Réinitialiser l&apos;égaliseur</translation>
    </message>
    <message>
        <source>重置所选通道的EQ</source>
        <translation>Réinitialiser l&apos;EQ du canal choisi</translation>
    </message>
    <message>
        <source>重置所有通道的EQ</source>
        <translation>Réinitialiser l&apos;EQ de tous les canaux</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CCSaveFinishBox</name>
    <message>
        <source>恭喜，保存数据成功！</source>
        <translation>Les données ont été enregistrées avec succès !</translation>
    </message>
</context>
<context>
    <name>CCSaveSingleSceneToMachine</name>
    <message>
        <source>保存单个场景到机器</source>
        <translation>Enregistrer une scène dans l&apos;appareil</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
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
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>主音源:</source>
        <translation>Source principale :</translation>
    </message>
    <message>
        <source>高/低电平</source>
        <translation>Niveau haut/bas</translation>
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
        <translation>Mixage niveau haut</translation>
    </message>
    <message>
        <source>当前</source>
        <translation>Actuel</translation>
    </message>
    <message>
        <source>场景管理</source>
        <translation>Scènes</translation>
    </message>
    <message>
        <source>预设 </source>
        <translation>Préréglage </translation>
    </message>
</context>
<context>
    <name>CCTotalVolPanel</name>
    <message>
        <source>总音量</source>
        <translation>Volume général</translation>
    </message>
</context>
<context>
    <name>CCUsbLoading</name>
    <message>
        <source>正在加载,请不要断开连接或者关闭DSP电源</source>
        <translation>Chargement en cours, ne déconnectez pas et n&apos;éteignez pas le DSP</translation>
    </message>
    <message>
        <source>请等待，谢谢！</source>
        <translation>Veuillez patienter, merci !</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DSPCommunicator</name>
    <message>
        <source>场景文件型号错误,加载失败！</source>
        <translation>Le fichier de scène est destiné à un autre modèle. Échec du chargement !</translation>
    </message>
    <message>
        <source>场景文件已损坏或格式错误,加载失败！</source>
        <translation>Le fichier de scène est endommagé ou n&apos;est pas un fichier de scène valide. Échec du chargement !</translation>
    </message>
    <message>
        <source>场景文件保存失败！</source>
        <translation>Impossible d&apos;enregistrer le fichier de scène !</translation>
    </message>
    <message>
        <source>设备无应答,数据传输失败！</source>
        <translation>L&apos;appareil ne répond pas. Échec du transfert !</translation>
    </message>
    <message>
        <source>数据传输进行中,请稍后再试！</source>
        <translation>Un transfert est en cours. Veuillez réessayer plus tard !</translation>
    </message>
</context>
<context>
    <name>ModelSelectionPanel</name>
    <message>
        <source>选择机型：</source>
        <translation>Choisir le modèle :</translation>
    </message>
    <message>
        <source>加载中, 请等待 ......</source>
        <translation>Chargement, veuillez patienter ......</translation>
    </message>
</context>
<context>
    <name>UsbThread</name>
    <message>
        <source>待发送的设置过多,部分设置未发送到设备,请稍后重新设置！</source>
        <translation>Trop de réglages sont en attente d&apos;envoi ; certains ne sont pas parvenus à l&apos;appareil. Veuillez les refaire dans un instant !</translation>
    </message>
</context>
</TS>
