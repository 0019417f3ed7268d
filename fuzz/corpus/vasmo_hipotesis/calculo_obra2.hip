Carga uniforme en el segundo vano
**NUDOSCAR
0            nudos cargados
**CARGASBAR
1            barras cargadas
2            barra
1            cargas
1            tipo de carga
**MOV_VERT_APOYOS
0
**CAMBIA_APOYO
0
