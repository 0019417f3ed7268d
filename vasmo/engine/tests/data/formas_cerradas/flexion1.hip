Peso propio, a los 28 dias
**NUDOSCAR
0            nudos cargados
**CARGASBAR
2            barras cargadas
1            barra
1            cargas
1            tipo de carga
2            barra
1            cargas
1            tipo de carga
**MOV_VERT_APOYOS
0
**CAMBIA_APOYO
0
