<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>BassDialog</name>
    <message>
        <source>超低音设置</source>
        <translation>Subwoofer Settings</translation>
    </message>
    <message>
        <source>请选择通道(最多4个通道)</source>
        <translation>Select channels (up to 4)</translation>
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
        <translation>About</translation>
    </message>
    <message>
        <source>软件版本：</source>
        <translation>Software version:</translation>
    </message>
    <message>
        <source>固件版本：</source>
        <translation>Firmware version:</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>CCConfirmBox</name>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CCDelectFinishBox</name>
    <message>
        <source>删除成功！</source>
        <translation>Deleted successfully!</translation>
    </message>
</context>
<context>
    <name>CCDeleteScene</name>
    <message>
        <source>删除机器单个场景</source>
        <translation>Delete device scenes</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>全部选择</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>请勾选!</source>
        <translation>Tick a scene!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>您确定要删除选中的场景？</source>
        <translation>Do you really want to delete the ticked scenes?</translation>
    </message>
</context>
<context>
    <name>CCDeviceNotices</name>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>未连接设备,请连接DSP后再试！</source>
        <translation>No amplifier is connected. Please connect the DSP and try again.</translation>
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
        <translation>Peaking</translation>
    </message>
    <message>
        <source>Low shelving</source>
        <translation>Low shelving</translation>
    </message>
    <message>
        <source>High shelving</source>
        <translation>High shelving</translation>
    </message>
    <message>
        <source>Notch</source>
        <translation>Notch</translation>
    </message>
    <message>
        <source>1&apos; Ord.allpass</source>
        <translation>1st-order all-pass</translation>
    </message>
    <message>
        <source>2&apos; Ord.allpass</source>
        <translation>2nd-order all-pass</translation>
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
        <translation>Peaking</translation>
    </message>
    <message>
        <source>Low shelving</source>
        <translation>Low shelving</translation>
    </message>
    <message>
        <source>High shelving</source>
        <translation>High shelving</translation>
    </message>
    <message>
        <source>Notch</source>
        <translation>Notch</translation>
    </message>
    <message>
        <source>1&apos; Ord.allpass</source>
        <translation>1st-order all-pass</translation>
    </message>
    <message>
        <source>2&apos; Ord.allpass</source>
        <translation>2nd-order all-pass</translation>
    </message>
</context>
<context>
    <name>CCEqPanel</name>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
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
        <translation>No.</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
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
        <translation>Parametric EQ</translation>
    </message>
    <message>
        <source>图示均衡</source>
        <translation>Graphic EQ</translation>
    </message>
    <message>
        <source>重置均衡</source>
        <translation>Reset EQ</translation>
    </message>
    <message>
        <source>直通均衡</source>
        <translation>Bypass EQ</translation>
    </message>
    <message>
        <source>恢复均衡</source>
        <translation>Restore EQ</translation>
    </message>
</context>
<context>
    <name>CCFactoryGoingBox</name>
    <message>
        <source>恢复出厂设置进行中，请耐心等待......！</source>
        <translation>Restoring factory settings, please wait......!</translation>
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
        <translation>OFF</translation>
    </message>
    <message>
        <source>6dB/Oct</source>
        <translation>6dB/Oct</translation>
    </message>
    <message>
        <source>12dB/Oct</source>
        <translation>12dB/Oct</translation>
    </message>
    <message>
        <source>18dB/Oct</source>
        <translation>18dB/Oct</translation>
    </message>
    <message>
        <source>24dB/Oct</source>
        <translation>24dB/Oct</translation>
    </message>
    <message>
        <source>30dB/Oct</source>
        <translation>30dB/Oct</translation>
    </message>
    <message>
        <source>36dB/Oct</source>
        <translation>36dB/Oct</translation>
    </message>
    <message>
        <source>42dB/Oct</source>
        <translation>42dB/Oct</translation>
    </message>
    <message>
        <source>48dB/Oct</source>
        <translation>48dB/Oct</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>频率</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>斜率</source>
        <translation>Slope</translation>
    </message>
    <message>
        <source>高通滤波</source>
        <translation>High-pass</translation>
    </message>
    <message>
        <source>低通滤波</source>
        <translation>Low-pass</translation>
    </message>
</context>
<context>
    <name>CCG9Config</name>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>高电平混入音量:</source>
        <translation>High-level mix volume:</translation>
    </message>
    <message>
        <source>语言(Language):</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Automatic</translation>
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
        <translation>Auto mute:</translation>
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
        <translation>Power save (30-600 s):</translation>
    </message>
    <message>
        <source>高电平噪声门阈值:</source>
        <translation>High-level noise gate:</translation>
    </message>
    <message>
        <source>AUX噪声门阈值:</source>
        <translation>AUX noise gate:</translation>
    </message>
    <message>
        <source>光纤噪声门阈值:</source>
        <translation>Optical noise gate:</translation>
    </message>
    <message>
        <source>固件升级</source>
        <translation>Firmware update</translation>
    </message>
    <message>
        <source>恢复出厂设置</source>
        <translation>Factory reset</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>该操作将引起设备重启并恢复到出厂时的状态</source>
        <translation>The device will restart and return to its factory settings.</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>错误型号,升级失败</source>
        <translation>Wrong model, update failed</translation>
    </message>
    <message>
        <source>错误文件,升级失败</source>
        <translation>Wrong file, update failed</translation>
    </message>
    <message>
        <source>错误校验和,升级失败</source>
        <translation>Wrong checksum, update failed</translation>
    </message>
    <message>
        <source>设备无应答,恢复出厂设置未完成！</source>
        <translation>The device did not answer. The factory reset did not complete!</translation>
    </message>
</context>
<context>
    <name>CCLoaderSingleSceneOnMachine</name>
    <message>
        <source>加载机器单个场景</source>
        <translation>Load a device scene</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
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
        <translation>Set channel name</translation>
    </message>
    <message>
        <source>当前通道的名称</source>
        <translation>Current channel name</translation>
    </message>
    <message>
        <source>请输入你需要的名称</source>
        <translation>Enter the new name</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CCNoticeBox</name>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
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
        <translation>Enter password</translation>
    </message>
    <message>
        <source>请输入3-8位数字或字母</source>
        <translation>3 to 8 letters or digits</translation>
    </message>
    <message>
        <source>请再次输入密码</source>
        <translation>Enter password again</translation>
    </message>
    <message>
        <source>请再输入一遍确认</source>
        <translation>Enter it once more to confirm</translation>
    </message>
    <message>
        <source>密码提示</source>
        <translation>Password hint</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>密码不能小于3位！</source>
        <translation>At least 3 characters!</translation>
    </message>
    <message>
        <source>俩次输入不一致，请重新输入！</source>
        <translation>Entries differ, try again!</translation>
    </message>
</context>
<context>
    <name>CCPopScene</name>
    <message>
        <source>场景管理</source>
        <translation>Scenes</translation>
    </message>
    <message>
        <source> 加载机器上的单个场景</source>
        <translation> Load a scene from the device</translation>
    </message>
    <message>
        <source> 保存单个场景到机器</source>
        <translation> Save a scene to the device</translation>
    </message>
    <message>
        <source> 删除机器上的单个场景</source>
        <translation> Delete scenes on the device</translation>
    </message>
    <message>
        <source> 加载电脑上的单个场景</source>
        <translation> Load a scene from the PC</translation>
    </message>
    <message>
        <source> 保存单个场景到电脑</source>
        <translation> Save a scene to the PC</translation>
    </message>
    <message>
        <source> 加载电脑的整机场景</source>
        <translation> Load all scenes from the PC</translation>
    </message>
    <message>
        <source> 保存整机场景到电脑</source>
        <translation> Save all scenes to the PC</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>场景名为空, 保存失败！</source>
        <translation>The scene name is empty; nothing was saved!</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>CCResetEq</name>
    <message>
        <source>重置均衡</source>
        <translation>Reset EQ</translation>
    </message>
    <message>
        <source>重置所选通道的EQ</source>
        <translation>Reset the EQ of the selected channel</translation>
    </message>
    <message>
        <source>重置所有通道的EQ</source>
        <translation>Reset the EQ of all channels</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CCSaveFinishBox</name>
    <message>
        <source>恭喜，保存数据成功！</source>
        <translation>The data has been saved successfully!</translation>
    </message>
</context>
<context>
    <name>CCSaveSingleSceneToMachine</name>
    <message>
        <source>保存单个场景到机器</source>
        <translation>Save a scene to the device</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CCSceneAndMiscPanel</name>
    <message>
        <source>输入设置</source>
        <translation>Input Settings</translation>
    </message>
    <message>
        <source>输入音量</source>
        <translation>Input Volume</translation>
    </message>
    <message>
        <source>超低音设置</source>
        <translation>Subwoofer</translation>
    </message>
    <message>
        <source>延时计算</source>
        <translation>Delay Calc.</translation>
    </message>
    <message>
        <source>延时分组</source>
        <translation>Delay Groups</translation>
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
        <translation>Not connected</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>主音源:</source>
        <translation>Main source:</translation>
    </message>
    <message>
        <source>高/低电平</source>
        <translation>High/Low level</translation>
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
        <translation>High-level mix</translation>
    </message>
    <message>
        <source>当前</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>场景管理</source>
        <translation>Scenes</translation>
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
        <translation>Master</translation>
    </message>
</context>
<context>
    <name>CCUsbLoading</name>
    <message>
        <source>正在加载,请不要断开连接或者关闭DSP电源</source>
        <translation>Loading, please do not disconnect or switch off the DSP</translation>
    </message>
    <message>
        <source>请等待，谢谢！</source>
        <translation>Please wait, thank you!</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DSPCommunicator</name>
    <message>
        <source>场景文件型号错误,加载失败！</source>
        <translation>The scene file is for another model. Loading failed!</translation>
    </message>
    <message>
        <source>场景文件已损坏或格式错误,加载失败！</source>
        <translation>The scene file is damaged or not a valid scene file. Loading failed!</translation>
    </message>
    <message>
        <source>场景文件保存失败！</source>
        <translation>The scene file could not be saved!</translation>
    </message>
    <message>
        <source>设备无应答,数据传输失败！</source>
        <translation>The device is not answering. The transfer failed!</translation>
    </message>
    <message>
        <source>数据传输进行中,请稍后再试！</source>
        <translation>A transfer is in progress. Please try again later!</translation>
    </message>
    <message>
        <source>恢复出厂设置中断了场景传输,传输未完成！</source>
        <translation>The factory reset interrupted the scene transfer. The transfer did not complete!</translation>
    </message>
    <message>
        <source>无法读取场景文件,加载失败！</source>
        <translation>The scene file cannot be read. Loading failed!</translation>
    </message>
    <message>
        <source>场景文件中有超出%1~%2Hz的分频频率,已调整到范围内：</source>
        <translation>The scene file held crossover frequencies outside %1–%2 Hz; they were brought into range:</translation>
    </message>
    <message>
        <source>%1 %2：文件中为%3Hz,现为%4Hz</source>
        <translation>%1 %2: %3 Hz in the file, now %4 Hz</translation>
    </message>
    <message>
        <source>场景%1</source>
        <translation>Scene %1</translation>
    </message>
    <message>
        <source>高通滤波</source>
        <translation>High-pass</translation>
    </message>
    <message>
        <source>低通滤波</source>
        <translation>Low-pass</translation>
    </message>
    <message>
        <source>……另有%1处</source>
        <translation>… and %1 more</translation>
    </message>
    <message>
        <source>设备无应答,场景保存未完成！</source>
        <translation>The device did not answer. The scene save did not complete!</translation>
    </message>
    <message>
        <source>设备无应答,场景删除未完成！</source>
        <translation>The device did not answer. The scene deletion did not complete!</translation>
    </message>
</context>
<context>
    <name>DelayCalcDialog</name>
    <message>
        <source>延时计算</source>
        <translation>Delay Calculator</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>单位:</source>
        <translation>Unit:</translation>
    </message>
    <message>
        <source>单位:毫秒</source>
        <translation>Unit: ms</translation>
    </message>
    <message>
        <source>单位:厘米</source>
        <translation>Unit: cm</translation>
    </message>
    <message>
        <source>单位:英寸</source>
        <translation>Unit: inch</translation>
    </message>
</context>
<context>
    <name>DelayGroupDialog</name>
    <message>
        <source>延时分组</source>
        <translation>Delay Groups</translation>
    </message>
    <message>
        <source>请选择通道</source>
        <translation>Select channels</translation>
    </message>
    <message>
        <source>延时分组设置</source>
        <translation>Delay group settings</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>EditedChannelCaption</name>
    <message>
        <source>正在编辑</source>
        <translation>Editing</translation>
    </message>
</context>
<context>
    <name>F5Window</name>
    <message>
        <source>高电平</source>
        <translation>High level</translation>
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
        <translation>Optical</translation>
    </message>
</context>
<context>
    <name>G9InputChn</name>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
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
        <translation>High/Low level</translation>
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
        <translation>Optical</translation>
    </message>
</context>
<context>
    <name>H2Window</name>
    <message>
        <source>高/低电平</source>
        <translation>High/Low level</translation>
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
        <translation>Optical</translation>
    </message>
</context>
<context>
    <name>HighInputPanel</name>
    <message>
        <source>输入设置</source>
        <translation>Input Settings</translation>
    </message>
    <message>
        <source>重置均衡</source>
        <translation>Reset EQ</translation>
    </message>
    <message>
        <source>直通均衡</source>
        <translation>Bypass EQ</translation>
    </message>
    <message>
        <source>恢复均衡</source>
        <translation>Restore EQ</translation>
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
        <translation>Hi1</translation>
    </message>
    <message>
        <source>高2</source>
        <translation>Hi2</translation>
    </message>
    <message>
        <source>高3</source>
        <translation>Hi3</translation>
    </message>
    <message>
        <source>高4</source>
        <translation>Hi4</translation>
    </message>
    <message>
        <source>高5</source>
        <translation>Hi5</translation>
    </message>
    <message>
        <source>高6</source>
        <translation>Hi6</translation>
    </message>
    <message>
        <source>高7</source>
        <translation>Hi7</translation>
    </message>
    <message>
        <source>高8</source>
        <translation>Hi8</translation>
    </message>
    <message>
        <source>高9</source>
        <translation>Hi9</translation>
    </message>
    <message>
        <source>高10</source>
        <translation>Hi10</translation>
    </message>
    <message>
        <source>高11</source>
        <translation>Hi11</translation>
    </message>
    <message>
        <source>高12</source>
        <translation>Hi12</translation>
    </message>
    <message>
        <source>高/低1</source>
        <translation>Hi/Lo1</translation>
    </message>
    <message>
        <source>高/低2</source>
        <translation>Hi/Lo2</translation>
    </message>
    <message>
        <source>高/低3</source>
        <translation>Hi/Lo3</translation>
    </message>
    <message>
        <source>高/低4</source>
        <translation>Hi/Lo4</translation>
    </message>
    <message>
        <source>高/低5</source>
        <translation>Hi/Lo5</translation>
    </message>
    <message>
        <source>高/低6</source>
        <translation>Hi/Lo6</translation>
    </message>
    <message>
        <source>高/低7</source>
        <translation>Hi/Lo7</translation>
    </message>
    <message>
        <source>高/低8</source>
        <translation>Hi/Lo8</translation>
    </message>
    <message>
        <source>低1</source>
        <translation>Lo1</translation>
    </message>
    <message>
        <source>低2</source>
        <translation>Lo2</translation>
    </message>
    <message>
        <source>低3</source>
        <translation>Lo3</translation>
    </message>
    <message>
        <source>低4</source>
        <translation>Lo4</translation>
    </message>
    <message>
        <source>低5</source>
        <translation>Lo5</translation>
    </message>
    <message>
        <source>低6</source>
        <translation>Lo6</translation>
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
        <translation>Coax L</translation>
    </message>
    <message>
        <source>同右</source>
        <translation>Coax R</translation>
    </message>
</context>
<context>
    <name>InputVolDialog</name>
    <message>
        <source>输入音量</source>
        <translation>Input Volume</translation>
    </message>
</context>
<context>
    <name>J35Window</name>
    <message>
        <source>高/低电平</source>
        <translation>High/Low level</translation>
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
        <translation>Optical</translation>
    </message>
</context>
<context>
    <name>ModelSelectionPanel</name>
    <message>
        <source>选择机型：</source>
        <translation>Select model:</translation>
    </message>
    <message>
        <source>加载中, 请等待 ......</source>
        <translation>Loading, please wait ......</translation>
    </message>
</context>
<context>
    <name>ModelWindow</name>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>保存成功！</source>
        <translation>Saved successfully!</translation>
    </message>
    <message>
        <source>场景文件保存失败！</source>
        <translation>The scene file could not be saved!</translation>
    </message>
    <message>
        <source>无法读取固件文件,升级失败</source>
        <translation>The firmware file cannot be read, update failed</translation>
    </message>
    <message>
        <source>数据传输进行中,请稍后再试！</source>
        <translation>A transfer is in progress. Please try again later!</translation>
    </message>
    <message>
        <source>设备无应答,正在重试,请稍候......</source>
        <translation>The device is not responding. Retrying, please wait......</translation>
    </message>
</context>
<context>
    <name>Orbi59Window</name>
    <message>
        <source>高电平</source>
        <translation>High level</translation>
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
        <translation>Optical</translation>
    </message>
    <message>
        <source>低电平</source>
        <translation>Low level</translation>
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
        <translation>OFF</translation>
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
        <translation>Link</translation>
    </message>
    <message>
        <source>延时</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>确定将</source>
        <translation>Copy the EQ and filter settings of </translation>
    </message>
    <message>
        <source>的EQ和滤波器设置复制给</source>
        <translation> to </translation>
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
        <translation>Set </translation>
    </message>
    <message>
        <source>和</source>
        <translation> and </translation>
    </message>
    <message>
        <source>设置为桥接模式?</source>
        <translation> to bridge mode?</translation>
    </message>
</context>
<context>
    <name>R3LWindow</name>
    <message>
        <source>高/低电平</source>
        <translation>High/Low level</translation>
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
        <translation>High level</translation>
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
        <translation>Open update file</translation>
    </message>
    <message>
        <source>未选择固件文件，本软件将退出。
功放仍处于升级模式，
下次启动时请选择固件文件完成升级。</source>
        <translation>No firmware file chosen: the program ends.
The amplifier stays in update mode;
choose the file at the next start to finish.</translation>
    </message>
</context>
<context>
    <name>UpdatePanel</name>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>固件升级未完成，功放仍处于升级模式。请重新选择固件文件再次升级，本软件启动时也会提示选择文件。</source>
        <translation>The firmware update did not complete and the amplifier is still in update mode. Choose the firmware file again to repeat the update; the program also asks for it whenever it starts.</translation>
    </message>
    <message>
        <source>设备无应答，固件升级未完成，功放仍处于升级模式。请重新选择固件文件再次升级，本软件启动时也会提示选择文件。</source>
        <translation>The device did not answer: the firmware update did not complete and the amplifier is still in update mode. Choose the firmware file again to repeat the update; the program also asks for it whenever it starts.</translation>
    </message>
    <message>
        <source>固件升级完成！功放正在重启，稍后本软件将重新连接。</source>
        <translation>Firmware update complete! The amplifier is restarting; the program will reconnect to it in a moment.</translation>
    </message>
</context>
<context>
    <name>UsbThread</name>
    <message>
        <source>待发送的设置过多,部分设置未发送到设备,请稍后重新设置！</source>
        <translation>Too many settings are waiting to be sent; some did not reach the device. Please set them again in a moment!</translation>
    </message>
</context>
<context>
    <name>V7Window</name>
    <message>
        <source>高电平</source>
        <translation>High level</translation>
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
        <translation>Optical</translation>
    </message>
</context>
<context>
    <name>W47Window</name>
    <message>
        <source>高/低电平</source>
        <translation>High/Low level</translation>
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
        <translation>Optical</translation>
    </message>
</context>
<context>
    <name>g9awindow</name>
    <message>
        <source>高/低电平</source>
        <translation>High/Low level</translation>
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
        <translation>Optical</translation>
    </message>
</context>
</TS>
