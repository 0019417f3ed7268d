Sin cargas: el tesado de la familia 1 a los 28 dias
**NUDOSCAR
0            nudos cargados
**CARGASBAR
0            barras cargadas
**MOV_VERT_APOYOS
0
**CAMBIA_APOYO
0
