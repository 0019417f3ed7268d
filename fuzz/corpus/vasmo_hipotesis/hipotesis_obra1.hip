Hipotesis 1: peso propio
**NUDOSCAR
2
5
1.00 0.00 0.50
3
0.00 -2.00 0.00
**CARGASBAR
2
1
1
3 carga repartida
2
2
3 carga repartida
7 deformacion
**MOV_VERT_APOYOS
1
1 -0.01
**CAMBIA_APOYO
0
