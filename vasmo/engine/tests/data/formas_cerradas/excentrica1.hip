Fuerza axial en el extremo libre
**NUDOSCAR
1            nudos cargados
2            nudo
-100 0 0     Fx Fy M
**CARGASBAR
0            barras cargadas
**MOV_VERT_APOYOS
0
**CAMBIA_APOYO
0
