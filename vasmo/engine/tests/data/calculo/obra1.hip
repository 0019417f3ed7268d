Carga uniforme en el primer vano
**NUDOSCAR
0            nudos cargados
**CARGASBAR
1            barras cargadas
1            barra
1            cargas
1            tipo de carga
**MOV_VERT_APOYOS
0
**CAMBIA_APOYO
0
