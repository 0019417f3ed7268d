Hipotesis 2: la barra 9 no existe, el nudo 4 no es un apoyo
**NUDOSCAR
1
5
2.00 0.00 0.00
**CARGASBAR
2
9
2
5
6
2
1
4
**MOV_VERT_APOYOS
3
1 0.02 3
10 0.03 7
4 0.5
**CAMBIA_APOYO
2
4
0
0
0
10
1e20
0
1e20
