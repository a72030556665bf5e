<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="zh_CN">
<context>
    <name>BassDialog</name>
    <message>
        <source>超低音设置</source>
        <translation>Réglages du subwoofer</translation>
    </message>
    <message>
        <source>请选择通道(最多4个通道)</source>
        <translation>Choisissez les canaux (4 au maximum)</translation>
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
    <message>
        <source>未连接设备,请连接DSP后再试！</source>
        <translation>Aucun amplificateur connecté. Veuillez connecter le DSP et réessayer.</translation>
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
        <translation>Passe-haut</translation>
    </message>
    <message>
        <source>低通滤波</source>
        <translation>Passe-bas</translation>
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
        <translation>MAJ firmware</translation>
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
    <message>
        <source>设备无应答,恢复出厂设置未完成！</source>
        <translation>L&apos;appareil n&apos;a pas répondu. La réinitialisation d&apos;usine n&apos;est pas terminée !</translation>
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
    <name>CCSceneAndMiscPanel</name>
    <message>
        <source>输入设置</source>
        <translation>Réglages des entrées</translation>
    </message>
    <message>
        <source>输入音量</source>
        <translation>Vol. entrées</translation>
    </message>
    <message>
        <source>超低音设置</source>
        <translation>Subwoofer</translation>
    </message>
    <message>
        <source>延时计算</source>
        <translation>Calcul délais</translation>
    </message>
    <message>
        <source>延时分组</source>
        <translation>Groupes délai</translation>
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
        <translation>Général</translation>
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
    <message>
        <source>恢复出厂设置中断了场景传输,传输未完成！</source>
        <translation>La réinitialisation d&apos;usine a interrompu le transfert des scènes. Le transfert n&apos;est pas terminé !</translation>
    </message>
    <message>
        <source>无法读取场景文件,加载失败！</source>
        <translation>Impossible de lire le fichier de scène. Échec du chargement !</translation>
    </message>
    <message>
        <source>场景文件中有超出%1~%2Hz的分频频率,已调整到范围内：</source>
        <translation>Le fichier de scène contenait des fréquences de coupure hors de %1–%2 Hz ; elles ont été ramenées dans cette plage :</translation>
    </message>
    <message>
        <source>%1 %2：文件中为%3Hz,现为%4Hz</source>
        <translation>%1 %2 : %3 Hz dans le fichier, désormais %4 Hz</translation>
    </message>
    <message>
        <source>场景%1</source>
        <translation>Scène %1</translation>
    </message>
    <message>
        <source>高通滤波</source>
        <translation>Passe-haut</translation>
    </message>
    <message>
        <source>低通滤波</source>
        <translation>Passe-bas</translation>
    </message>
    <message>
        <source>……另有%1处</source>
        <translation>… et %1 de plus</translation>
    </message>
    <message>
        <source>设备无应答,场景保存未完成！</source>
        <translation>L&apos;appareil n&apos;a pas répondu. L&apos;enregistrement de la scène n&apos;est pas terminé !</translation>
    </message>
    <message>
        <source>设备无应答,场景删除未完成！</source>
        <translation>L&apos;appareil n&apos;a pas répondu. La suppression des scènes n&apos;est pas terminée !</translation>
    </message>
</context>
<context>
    <name>DelayCalcDialog</name>
    <message>
        <source>延时计算</source>
        <translation>Calcul des délais</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>单位:</source>
        <translation>Unité :</translation>
    </message>
    <message>
        <source>单位:毫秒</source>
        <translation>Unité : ms</translation>
    </message>
    <message>
        <source>单位:厘米</source>
        <translation>Unité : cm</translation>
    </message>
    <message>
        <source>单位:英寸</source>
        <translation>Unité : pouce</translation>
    </message>
</context>
<context>
    <name>DelayGroupDialog</name>
    <message>
        <source>延时分组</source>
        <translation>Groupes de délai</translation>
    </message>
    <message>
        <source>请选择通道</source>
        <translation>Choisissez les canaux</translation>
    </message>
    <message>
        <source>延时分组设置</source>
        <translation>Réglage des groupes de délai</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>EditedChannelCaption</name>
    <message>
        <source>正在编辑</source>
        <translation>Édition de</translation>
    </message>
</context>
<context>
    <name>F5Window</name>
    <message>
        <source>高电平</source>
        <translation>Niveau haut</translation>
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
        <translation>Optique</translation>
    </message>
</context>
<context>
    <name>G9InputChn</name>
    <message>
        <source>OFF</source>
        <translation>ARRÊT</translation>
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
        <translation>Niveau haut/bas</translation>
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
        <translation>Optique</translation>
    </message>
</context>
<context>
    <name>H2Window</name>
    <message>
        <source>高/低电平</source>
        <translation>Niveau haut/bas</translation>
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
        <translation>Optique</translation>
    </message>
</context>
<context>
    <name>HighInputPanel</name>
    <message>
        <source>输入设置</source>
        <translation>Réglages des entrées</translation>
    </message>
    <message>
        <source>重置均衡</source>
        <translation>Réinit. EQ</translation>
    </message>
    <message>
        <source>直通均衡</source>
        <translation>Bypass EQ</translation>
    </message>
    <message>
        <source>恢复均衡</source>
        <translation>Rétablir EQ</translation>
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
        <translation>H1</translation>
    </message>
    <message>
        <source>高2</source>
        <translation>H2</translation>
    </message>
    <message>
        <source>高3</source>
        <translation>H3</translation>
    </message>
    <message>
        <source>高4</source>
        <translation>H4</translation>
    </message>
    <message>
        <source>高5</source>
        <translation>H5</translation>
    </message>
    <message>
        <source>高6</source>
        <translation>H6</translation>
    </message>
    <message>
        <source>高7</source>
        <translation>H7</translation>
    </message>
    <message>
        <source>高8</source>
        <translation>H8</translation>
    </message>
    <message>
        <source>高9</source>
        <translation>H9</translation>
    </message>
    <message>
        <source>高10</source>
        <translation>H10</translation>
    </message>
    <message>
        <source>高11</source>
        <translation>H11</translation>
    </message>
    <message>
        <source>高12</source>
        <translation>H12</translation>
    </message>
    <message>
        <source>高/低1</source>
        <translation>H/B1</translation>
    </message>
    <message>
        <source>高/低2</source>
        <translation>H/B2</translation>
    </message>
    <message>
        <source>高/低3</source>
        <translation>H/B3</translation>
    </message>
    <message>
        <source>高/低4</source>
        <translation>H/B4</translation>
    </message>
    <message>
        <source>高/低5</source>
        <translation>H/B5</translation>
    </message>
    <message>
        <source>高/低6</source>
        <translation>H/B6</translation>
    </message>
    <message>
        <source>高/低7</source>
        <translation>H/B7</translation>
    </message>
    <message>
        <source>高/低8</source>
        <translation>H/B8</translation>
    </message>
    <message>
        <source>低1</source>
        <translation>B1</translation>
    </message>
    <message>
        <source>低2</source>
        <translation>B2</translation>
    </message>
    <message>
        <source>低3</source>
        <translation>B3</translation>
    </message>
    <message>
        <source>低4</source>
        <translation>B4</translation>
    </message>
    <message>
        <source>低5</source>
        <translation>B5</translation>
    </message>
    <message>
        <source>低6</source>
        <translation>B6</translation>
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
        <translation>Opt G</translation>
    </message>
    <message>
        <source>光右</source>
        <translation>Opt D</translation>
    </message>
    <message>
        <source>蓝左</source>
        <translation>BT G</translation>
    </message>
    <message>
        <source>蓝右</source>
        <translation>BT D</translation>
    </message>
    <message>
        <source>同左</source>
        <translation>Coax G</translation>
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
        <translation>Volume des entrées</translation>
    </message>
</context>
<context>
    <name>J35Window</name>
    <message>
        <source>高/低电平</source>
        <translation>Niveau haut/bas</translation>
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
        <translation>Optique</translation>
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
    <name>ModelWindow</name>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>保存成功！</source>
        <translation>Enregistré avec succès !</translation>
    </message>
    <message>
        <source>场景文件保存失败！</source>
        <translation>Impossible d&apos;enregistrer le fichier de scène !</translation>
    </message>
    <message>
        <source>无法读取固件文件,升级失败</source>
        <translation>Impossible de lire le fichier du firmware, échec de la mise à jour</translation>
    </message>
    <message>
        <source>数据传输进行中,请稍后再试！</source>
        <translation>Un transfert est en cours. Veuillez réessayer plus tard !</translation>
    </message>
    <message>
        <source>设备无应答,正在重试,请稍候......</source>
        <translation>L&apos;appareil ne répond pas. Nouvel essai en cours, veuillez patienter......</translation>
    </message>
</context>
<context>
    <name>Orbi59Window</name>
    <message>
        <source>高电平</source>
        <translation>Niveau haut</translation>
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
        <translation>Optique</translation>
    </message>
    <message>
        <source>低电平</source>
        <translation>Niveau bas</translation>
    </message>
    <message>
        <source>同轴</source>
        <translation>Coaxial</translation>
    </message>
</context>
<context>
    <name>OutputStrip</name>
    <message>
        <source>OFF</source>
        <translation>ARRÊT</translation>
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
        <translation>Lier</translation>
    </message>
    <message>
        <source>延时</source>
        <translation>Délai</translation>
    </message>
    <message>
        <source>确定将</source>
        <translation>Copier les réglages d&apos;égaliseur et de filtre de </translation>
    </message>
    <message>
        <source>的EQ和滤波器设置复制给</source>
        <translation> vers </translation>
    </message>
    <message>
        <source>吗?</source>
        <translation> ?</translation>
    </message>
</context>
<context>
    <name>PairPanel</name>
    <message>
        <source>桥接</source>
        <translation>Pont</translation>
    </message>
    <message>
        <source>确定要将</source>
        <translation>Passer </translation>
    </message>
    <message>
        <source>和</source>
        <translation> et </translation>
    </message>
    <message>
        <source>设置为桥接模式?</source>
        <translation> en mode ponté ?</translation>
    </message>
</context>
<context>
    <name>R3LWindow</name>
    <message>
        <source>高/低电平</source>
        <translation>Niveau haut/bas</translation>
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
        <translation>Niveau haut</translation>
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
        <translation>ENTR.</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>打开升级文件</source>
        <translation>Ouvrir le fichier de mise à jour</translation>
    </message>
    <message>
        <source>未选择固件文件，本软件将退出。
功放仍处于升级模式，
下次启动时请选择固件文件完成升级。</source>
        <translation>Aucun fichier firmware choisi : le programme se ferme.
L&apos;amplificateur reste en mode mise à jour ;
choisissez le fichier au prochain démarrage.</translation>
    </message>
</context>
<context>
    <name>UpdatePanel</name>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>固件升级未完成，功放仍处于升级模式。请重新选择固件文件再次升级，本软件启动时也会提示选择文件。</source>
        <translation>La mise à jour du firmware n&apos;est pas terminée et l&apos;amplificateur est toujours en mode mise à jour. Choisissez à nouveau le fichier firmware pour recommencer la mise à jour ; le programme le demande aussi à chaque démarrage.</translation>
    </message>
    <message>
        <source>设备无应答，固件升级未完成，功放仍处于升级模式。请重新选择固件文件再次升级，本软件启动时也会提示选择文件。</source>
        <translation>L&apos;appareil n&apos;a pas répondu : la mise à jour du firmware n&apos;est pas terminée et l&apos;amplificateur est toujours en mode mise à jour. Choisissez à nouveau le fichier firmware pour recommencer la mise à jour ; le programme le demande aussi à chaque démarrage.</translation>
    </message>
    <message>
        <source>固件升级完成！功放正在重启，稍后本软件将重新连接。</source>
        <translation>Mise à jour du firmware terminée ! L&apos;amplificateur redémarre ; le programme va s&apos;y reconnecter dans un instant.</translation>
    </message>
</context>
<context>
    <name>UsbThread</name>
    <message>
        <source>待发送的设置过多,部分设置未发送到设备,请稍后重新设置！</source>
        <translation>Trop de réglages sont en attente d&apos;envoi ; certains ne sont pas parvenus à l&apos;appareil. Veuillez les refaire dans un instant !</translation>
    </message>
</context>
<context>
    <name>V7Window</name>
    <message>
        <source>高电平</source>
        <translation>Niveau haut</translation>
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
        <translation>Optique</translation>
    </message>
</context>
<context>
    <name>W47Window</name>
    <message>
        <source>高/低电平</source>
        <translation>Niveau haut/bas</translation>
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
        <translation>Optique</translation>
    </message>
</context>
<context>
    <name>g9awindow</name>
    <message>
        <source>高/低电平</source>
        <translation>Niveau haut/bas</translation>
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
        <translation>Optique</translation>
    </message>
</context>
</TS>
