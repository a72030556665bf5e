<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>BassDialog</name>
    <message>
        <source>超低音设置</source>
        <translation>Ajustes del subwoofer</translation>
    </message>
    <message>
        <source>请选择通道(最多4个通道)</source>
        <translation>Seleccione los canales (máximo 4)</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>CCAbout</name>
    <message>
        <source>关于</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>软件版本：</source>
        <translation>Versión del software:</translation>
    </message>
    <message>
        <source>固件版本：</source>
        <translation>Versión del firmware:</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>CCConfirmBox</name>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CCDelectFinishBox</name>
    <message>
        <source>删除成功！</source>
        <translation>¡Eliminado correctamente!</translation>
    </message>
</context>
<context>
    <name>CCDeleteScene</name>
    <message>
        <source>删除机器单个场景</source>
        <translation>Borrar escenas del equipo</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>全部选择</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>请勾选!</source>
        <translation>¡Marque una escena!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>您确定要删除选中的场景？</source>
        <translation>¿Seguro que desea borrar las escenas marcadas?</translation>
    </message>
</context>
<context>
    <name>CCDeviceNotices</name>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>未连接设备,请连接DSP后再试！</source>
        <translation>No hay ningún amplificador conectado. Conecte el DSP e inténtelo de nuevo.</translation>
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
        <translation>Filtro de pico</translation>
    </message>
    <message>
        <source>Low shelving</source>
        <translation>Estante de graves</translation>
    </message>
    <message>
        <source>High shelving</source>
        <translation>Estante de agudos</translation>
    </message>
    <message>
        <source>Notch</source>
        <translation>Filtro de muesca</translation>
    </message>
    <message>
        <source>1&apos; Ord.allpass</source>
        <translation>Pasatodo de 1.er orden</translation>
    </message>
    <message>
        <source>2&apos; Ord.allpass</source>
        <translation>Pasatodo de 2.º orden</translation>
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
        <translation>Filtro de pico</translation>
    </message>
    <message>
        <source>Low shelving</source>
        <translation>Estante de graves</translation>
    </message>
    <message>
        <source>High shelving</source>
        <translation>Estante de agudos</translation>
    </message>
    <message>
        <source>Notch</source>
        <translation>Filtro de muesca</translation>
    </message>
    <message>
        <source>1&apos; Ord.allpass</source>
        <translation>Pasatodo de 1.er orden</translation>
    </message>
    <message>
        <source>2&apos; Ord.allpass</source>
        <translation>Pasatodo de 2.º orden</translation>
    </message>
</context>
<context>
    <name>CCEqPanel</name>
    <message>
        <source>序号</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>频率</source>
        <translation>Frec.</translation>
    </message>
    <message>
        <source>Q值</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Gan.</translation>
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
        <translation>N.º</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>频率</source>
        <translation>Frec.</translation>
    </message>
    <message>
        <source>Q值</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Gan.</translation>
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
        <translation>EQ paramétrico</translation>
    </message>
    <message>
        <source>图示均衡</source>
        <translation>EQ gráfico</translation>
    </message>
    <message>
        <source>重置均衡</source>
        <translation>Restablecer EQ</translation>
    </message>
    <message>
        <source>直通均衡</source>
        <translation>Omitir EQ</translation>
    </message>
    <message>
        <source>恢复均衡</source>
        <translation>Restaurar EQ</translation>
    </message>
</context>
<context>
    <name>CCFactoryGoingBox</name>
    <message>
        <source>恢复出厂设置进行中，请耐心等待......！</source>
        <translation>Restaurando los valores de fábrica, espere por favor......!</translation>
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
        <translation>APAGADO</translation>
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
        <translation>Tipo</translation>
    </message>
    <message>
        <source>频率</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>斜率</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>高通滤波</source>
        <translation>Paso alto</translation>
    </message>
    <message>
        <source>低通滤波</source>
        <translation>Paso bajo</translation>
    </message>
</context>
<context>
    <name>CCG9Config</name>
    <message>
        <source>设置</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>高电平混入音量:</source>
        <translation>Volumen mezcla nivel alto:</translation>
    </message>
    <message>
        <source>语言(Language):</source>
        <translation>Idioma (Language):</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Automático</translation>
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
        <translation>Silencio automático:</translation>
    </message>
    <message>
        <source>关</source>
        <translation>Apagado</translation>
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
        <translation>Ahorro de energía (30-600 s):</translation>
    </message>
    <message>
        <source>高电平噪声门阈值:</source>
        <translation>Puerta de ruido nivel alto:</translation>
    </message>
    <message>
        <source>AUX噪声门阈值:</source>
        <translation>Puerta de ruido AUX:</translation>
    </message>
    <message>
        <source>光纤噪声门阈值:</source>
        <translation>Puerta de ruido óptica:</translation>
    </message>
    <message>
        <source>固件升级</source>
        <translation>Actualizar firmware</translation>
    </message>
    <message>
        <source>恢复出厂设置</source>
        <translation>Restablecer fábrica</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>该操作将引起设备重启并恢复到出厂时的状态</source>
        <translation>El dispositivo se reiniciará y volverá a los ajustes de fábrica.</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>错误型号,升级失败</source>
        <translation>Modelo incorrecto, la actualización falló</translation>
    </message>
    <message>
        <source>错误文件,升级失败</source>
        <translation>Archivo incorrecto, la actualización falló</translation>
    </message>
    <message>
        <source>错误校验和,升级失败</source>
        <translation>Suma de comprobación incorrecta, la actualización falló</translation>
    </message>
    <message>
        <source>设备无应答,恢复出厂设置未完成！</source>
        <translation>El dispositivo no ha respondido. ¡El restablecimiento de fábrica no se ha completado!</translation>
    </message>
</context>
<context>
    <name>CCLoaderSingleSceneOnMachine</name>
    <message>
        <source>加载机器单个场景</source>
        <translation>Cargar una escena del equipo</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CCModelButtonOK</name>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>CCMsgBoxChnName</name>
    <message>
        <source>设置通道名称</source>
        <translation>Nombre del canal</translation>
    </message>
    <message>
        <source>当前通道的名称</source>
        <translation>Nombre actual del canal</translation>
    </message>
    <message>
        <source>请输入你需要的名称</source>
        <translation>Introduzca el nuevo nombre</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CCNoticeBox</name>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>CCPasswordInputBox</name>
    <message>
        <source>请输入密码</source>
        <translation>Introduzca la contraseña</translation>
    </message>
    <message>
        <source>请输入3-8位数字或字母</source>
        <translation>De 3 a 8 letras o dígitos</translation>
    </message>
    <message>
        <source>请再次输入密码</source>
        <translation>Repita la contraseña</translation>
    </message>
    <message>
        <source>请再输入一遍确认</source>
        <translation>Escríbala otra vez para confirmar</translation>
    </message>
    <message>
        <source>密码提示</source>
        <translation>Indicación</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>密码不能小于3位！</source>
        <translation>¡Mínimo 3 caracteres!</translation>
    </message>
    <message>
        <source>俩次输入不一致，请重新输入！</source>
        <translation>¡No coinciden, repita!</translation>
    </message>
</context>
<context>
    <name>CCPopScene</name>
    <message>
        <source>场景管理</source>
        <translation>Escenas</translation>
    </message>
    <message>
        <source> 加载机器上的单个场景</source>
        <translation> Cargar una escena del equipo</translation>
    </message>
    <message>
        <source> 保存单个场景到机器</source>
        <translation> Guardar una escena en el equipo</translation>
    </message>
    <message>
        <source> 删除机器上的单个场景</source>
        <translation> Borrar escenas del equipo</translation>
    </message>
    <message>
        <source> 加载电脑上的单个场景</source>
        <translation> Cargar una escena del PC</translation>
    </message>
    <message>
        <source> 保存单个场景到电脑</source>
        <translation> Guardar una escena en el PC</translation>
    </message>
    <message>
        <source> 加载电脑的整机场景</source>
        <translation> Cargar todas las escenas del PC</translation>
    </message>
    <message>
        <source> 保存整机场景到电脑</source>
        <translation> Guardar todas las escenas en el PC</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>场景名为空, 保存失败！</source>
        <translation>El nombre de la escena está vacío, no se ha guardado.</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>CCResetEq</name>
    <message>
        <source>重置均衡</source>
        <translation>Restablecer EQ</translation>
    </message>
    <message>
        <source>重置所选通道的EQ</source>
        <translation>Restablecer el EQ del canal elegido</translation>
    </message>
    <message>
        <source>重置所有通道的EQ</source>
        <translation>Restablecer el EQ de todos los canales</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CCSaveFinishBox</name>
    <message>
        <source>恭喜，保存数据成功！</source>
        <translation>¡Los datos se han guardado correctamente!</translation>
    </message>
</context>
<context>
    <name>CCSaveSingleSceneToMachine</name>
    <message>
        <source>保存单个场景到机器</source>
        <translation>Guardar una escena en el equipo</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CCSceneAndMiscPanel</name>
    <message>
        <source>输入设置</source>
        <translation>Ajustes de entrada</translation>
    </message>
    <message>
        <source>输入音量</source>
        <translation>Vol. entrada</translation>
    </message>
    <message>
        <source>超低音设置</source>
        <translation>Subwoofer</translation>
    </message>
    <message>
        <source>延时计算</source>
        <translation>Cálc. retardo</translation>
    </message>
    <message>
        <source>延时分组</source>
        <translation>Grupo retardo</translation>
    </message>
</context>
<context>
    <name>CCSceneListDialog</name>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>CCTitleBar</name>
    <message>
        <source>未连接</source>
        <translation>No conectado</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>主音源:</source>
        <translation>Fuente principal:</translation>
    </message>
    <message>
        <source>高/低电平</source>
        <translation>Nivel alto/bajo</translation>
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
        <translation>Mezcla nivel alto</translation>
    </message>
    <message>
        <source>当前</source>
        <translation>Actual</translation>
    </message>
    <message>
        <source>场景管理</source>
        <translation>Escenas</translation>
    </message>
    <message>
        <source>预设 </source>
        <translation>Preajuste </translation>
    </message>
</context>
<context>
    <name>CCTotalVolPanel</name>
    <message>
        <source>总音量</source>
        <translation>General</translation>
    </message>
</context>
<context>
    <name>CCUsbLoading</name>
    <message>
        <source>正在加载,请不要断开连接或者关闭DSP电源</source>
        <translation>Cargando, no desconecte ni apague el DSP</translation>
    </message>
    <message>
        <source>请等待，谢谢！</source>
        <translation>Espere, por favor. ¡Gracias!</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DSPCommunicator</name>
    <message>
        <source>场景文件型号错误,加载失败！</source>
        <translation>El archivo de escena es de otro modelo. ¡No se pudo cargar!</translation>
    </message>
    <message>
        <source>场景文件已损坏或格式错误,加载失败！</source>
        <translation>El archivo de escena está dañado o no es un archivo de escena válido. ¡No se pudo cargar!</translation>
    </message>
    <message>
        <source>场景文件保存失败！</source>
        <translation>¡No se pudo guardar el archivo de escena!</translation>
    </message>
    <message>
        <source>设备无应答,数据传输失败！</source>
        <translation>El dispositivo no responde. ¡La transferencia ha fallado!</translation>
    </message>
    <message>
        <source>数据传输进行中,请稍后再试！</source>
        <translation>Hay una transferencia en curso. ¡Inténtelo de nuevo más tarde!</translation>
    </message>
    <message>
        <source>恢复出厂设置中断了场景传输,传输未完成！</source>
        <translation>El restablecimiento de fábrica ha interrumpido la transferencia de escenas. ¡La transferencia no se ha completado!</translation>
    </message>
    <message>
        <source>无法读取场景文件,加载失败！</source>
        <translation>No se puede leer el archivo de escena. ¡No se pudo cargar!</translation>
    </message>
    <message>
        <source>场景文件中有超出%1~%2Hz的分频频率,已调整到范围内：</source>
        <translation>El archivo de escena contenía frecuencias de corte fuera de %1–%2 Hz; se han ajustado al rango:</translation>
    </message>
    <message>
        <source>%1 %2：文件中为%3Hz,现为%4Hz</source>
        <translation>%1 %2: %3 Hz en el archivo, ahora %4 Hz</translation>
    </message>
    <message>
        <source>场景%1</source>
        <translation>Escena %1</translation>
    </message>
    <message>
        <source>高通滤波</source>
        <translation>Paso alto</translation>
    </message>
    <message>
        <source>低通滤波</source>
        <translation>Paso bajo</translation>
    </message>
    <message>
        <source>……另有%1处</source>
        <translation>… y %1 más</translation>
    </message>
    <message>
        <source>设备无应答,场景保存未完成！</source>
        <translation>El dispositivo no ha respondido. ¡El guardado de la escena no se ha completado!</translation>
    </message>
    <message>
        <source>设备无应答,场景删除未完成！</source>
        <translation>El dispositivo no ha respondido. ¡La eliminación de las escenas no se ha completado!</translation>
    </message>
</context>
<context>
    <name>DelayCalcDialog</name>
    <message>
        <source>延时计算</source>
        <translation>Cálculo de retardo</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>单位:</source>
        <translation>Unidad:</translation>
    </message>
    <message>
        <source>单位:毫秒</source>
        <translation>Unidad: ms</translation>
    </message>
    <message>
        <source>单位:厘米</source>
        <translation>Unidad: cm</translation>
    </message>
    <message>
        <source>单位:英寸</source>
        <translation>Unidad: pulgadas</translation>
    </message>
</context>
<context>
    <name>DelayGroupDialog</name>
    <message>
        <source>延时分组</source>
        <translation>Grupos de retardo</translation>
    </message>
    <message>
        <source>请选择通道</source>
        <translation>Seleccione los canales</translation>
    </message>
    <message>
        <source>延时分组设置</source>
        <translation>Ajuste de grupos de retardo</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>EditedChannelCaption</name>
    <message>
        <source>正在编辑</source>
        <translation>Editando</translation>
    </message>
</context>
<context>
    <name>F5Window</name>
    <message>
        <source>高电平</source>
        <translation>Nivel alto</translation>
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
        <translation>Óptico</translation>
    </message>
</context>
<context>
    <name>G9InputChn</name>
    <message>
        <source>OFF</source>
        <translation>APAGADO</translation>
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
        <translation>Nivel alto/bajo</translation>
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
        <translation>Óptico</translation>
    </message>
</context>
<context>
    <name>H2Window</name>
    <message>
        <source>高/低电平</source>
        <translation>Nivel alto/bajo</translation>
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
        <translation>Óptico</translation>
    </message>
</context>
<context>
    <name>HighInputPanel</name>
    <message>
        <source>输入设置</source>
        <translation>Ajustes de entrada</translation>
    </message>
    <message>
        <source>重置均衡</source>
        <translation>Borrar EQ</translation>
    </message>
    <message>
        <source>直通均衡</source>
        <translation>Omitir EQ</translation>
    </message>
    <message>
        <source>恢复均衡</source>
        <translation>Activar EQ</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>InputNames</name>
    <message>
        <source>高1</source>
        <translation>A1</translation>
    </message>
    <message>
        <source>高2</source>
        <translation>A2</translation>
    </message>
    <message>
        <source>高3</source>
        <translation>A3</translation>
    </message>
    <message>
        <source>高4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>高5</source>
        <translation>A5</translation>
    </message>
    <message>
        <source>高6</source>
        <translation>A6</translation>
    </message>
    <message>
        <source>高7</source>
        <translation>A7</translation>
    </message>
    <message>
        <source>高8</source>
        <translation>A8</translation>
    </message>
    <message>
        <source>高9</source>
        <translation>A9</translation>
    </message>
    <message>
        <source>高10</source>
        <translation>A10</translation>
    </message>
    <message>
        <source>高11</source>
        <translation>A11</translation>
    </message>
    <message>
        <source>高12</source>
        <translation>A12</translation>
    </message>
    <message>
        <source>高/低1</source>
        <translation>A/B1</translation>
    </message>
    <message>
        <source>高/低2</source>
        <translation>A/B2</translation>
    </message>
    <message>
        <source>高/低3</source>
        <translation>A/B3</translation>
    </message>
    <message>
        <source>高/低4</source>
        <translation>A/B4</translation>
    </message>
    <message>
        <source>高/低5</source>
        <translation>A/B5</translation>
    </message>
    <message>
        <source>高/低6</source>
        <translation>A/B6</translation>
    </message>
    <message>
        <source>高/低7</source>
        <translation>A/B7</translation>
    </message>
    <message>
        <source>高/低8</source>
        <translation>A/B8</translation>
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
        <translation>Ópt I</translation>
    </message>
    <message>
        <source>光右</source>
        <translation>Ópt D</translation>
    </message>
    <message>
        <source>蓝左</source>
        <translation>BT I</translation>
    </message>
    <message>
        <source>蓝右</source>
        <translation>BT D</translation>
    </message>
    <message>
        <source>同左</source>
        <translation>Coax I</translation>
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
        <translation>Volumen de entrada</translation>
    </message>
</context>
<context>
    <name>J35Window</name>
    <message>
        <source>高/低电平</source>
        <translation>Nivel alto/bajo</translation>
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
        <translation>Óptico</translation>
    </message>
</context>
<context>
    <name>ModelSelectionPanel</name>
    <message>
        <source>选择机型：</source>
        <translation>Seleccione el modelo:</translation>
    </message>
    <message>
        <source>加载中, 请等待 ......</source>
        <translation>Cargando, espere por favor ......</translation>
    </message>
</context>
<context>
    <name>ModelWindow</name>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>保存成功！</source>
        <translation>¡Guardado correctamente!</translation>
    </message>
    <message>
        <source>场景文件保存失败！</source>
        <translation>¡No se pudo guardar el archivo de escena!</translation>
    </message>
    <message>
        <source>无法读取固件文件,升级失败</source>
        <translation>No se puede leer el archivo de firmware, la actualización falló</translation>
    </message>
    <message>
        <source>数据传输进行中,请稍后再试！</source>
        <translation>Hay una transferencia en curso. ¡Inténtelo de nuevo más tarde!</translation>
    </message>
    <message>
        <source>设备无应答,正在重试,请稍候......</source>
        <translation>El dispositivo no responde. Reintentando, espere por favor......</translation>
    </message>
</context>
<context>
    <name>Orbi59Window</name>
    <message>
        <source>高电平</source>
        <translation>Nivel alto</translation>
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
        <translation>Óptico</translation>
    </message>
    <message>
        <source>低电平</source>
        <translation>Nivel bajo</translation>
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
        <translation>APAGADO</translation>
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
        <translation>Enlazar</translation>
    </message>
    <message>
        <source>延时</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>确定将</source>
        <translation>¿Copiar los ajustes de EQ y filtro de </translation>
    </message>
    <message>
        <source>的EQ和滤波器设置复制给</source>
        <translation> a </translation>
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
        <translation>Puente</translation>
    </message>
    <message>
        <source>确定要将</source>
        <translation>¿Configurar </translation>
    </message>
    <message>
        <source>和</source>
        <translation> y </translation>
    </message>
    <message>
        <source>设置为桥接模式?</source>
        <translation> en modo puente?</translation>
    </message>
</context>
<context>
    <name>R3LWindow</name>
    <message>
        <source>高/低电平</source>
        <translation>Nivel alto/bajo</translation>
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
        <translation>Nivel alto</translation>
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
        <translation>Abrir archivo de actualización</translation>
    </message>
    <message>
        <source>未选择固件文件，本软件将退出。
功放仍处于升级模式，
下次启动时请选择固件文件完成升级。</source>
        <translation>No se eligió ningún archivo de firmware: el programa se cierra.
El amplificador sigue en modo de actualización;
elija el archivo en el próximo inicio.</translation>
    </message>
</context>
<context>
    <name>UpdatePanel</name>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>固件升级未完成，功放仍处于升级模式。请重新选择固件文件再次升级，本软件启动时也会提示选择文件。</source>
        <translation>La actualización del firmware no se ha completado y el amplificador sigue en modo de actualización. Elija de nuevo el archivo de firmware para repetir la actualización; el programa también lo pide cada vez que se inicia.</translation>
    </message>
    <message>
        <source>设备无应答，固件升级未完成，功放仍处于升级模式。请重新选择固件文件再次升级，本软件启动时也会提示选择文件。</source>
        <translation>El dispositivo no ha respondido: la actualización del firmware no se ha completado y el amplificador sigue en modo de actualización. Elija de nuevo el archivo de firmware para repetir la actualización; el programa también lo pide cada vez que se inicia.</translation>
    </message>
    <message>
        <source>固件升级完成！功放正在重启，稍后本软件将重新连接。</source>
        <translation>¡Actualización del firmware completada! El amplificador se está reiniciando; el programa volverá a conectarse en un momento.</translation>
    </message>
</context>
<context>
    <name>UsbThread</name>
    <message>
        <source>待发送的设置过多,部分设置未发送到设备,请稍后重新设置！</source>
        <translation>Hay demasiados ajustes pendientes de envío; algunos no han llegado al dispositivo. ¡Vuelva a ajustarlos en un momento!</translation>
    </message>
</context>
<context>
    <name>V7Window</name>
    <message>
        <source>高电平</source>
        <translation>Nivel alto</translation>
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
        <translation>Óptico</translation>
    </message>
</context>
<context>
    <name>W47Window</name>
    <message>
        <source>高/低电平</source>
        <translation>Nivel alto/bajo</translation>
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
        <translation>Óptico</translation>
    </message>
</context>
<context>
    <name>g9awindow</name>
    <message>
        <source>高/低电平</source>
        <translation>Nivel alto/bajo</translation>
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
        <translation>Óptico</translation>
    </message>
</context>
</TS>
