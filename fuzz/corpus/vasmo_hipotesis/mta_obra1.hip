Peso propio y retirada del apeo
**NUDOSCAR
2
3
1.0 -2.0 0.5
2        nudo intermedio
0.0 -4.0 0.0
**CARGASBAR
1
2
2
1
3 carga puntual
**MOV_VERT_APOYOS
4
2 0.01
2 0.02 3
3 -0.005 7
1 0.1
**CAMBIA_APOYO
1
3
1.0E+30
0
0
