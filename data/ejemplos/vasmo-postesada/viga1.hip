Peso propio de los dos vanos, a los 28 dias
**NUDOSCAR
0            nudos cargados
**CARGASBAR
4            barras cargadas
1            barra
1            cargas
1            tipo de carga
2            barra
1            cargas
1            tipo de carga
3            barra
1            cargas
1            tipo de carga
4            barra
1            cargas
1            tipo de carga
**MOV_VERT_APOYOS
0
**CAMBIA_APOYO
0
