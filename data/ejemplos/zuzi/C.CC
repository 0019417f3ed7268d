COMPROBACION DEL CANTO DE LA ZAPATA
Zapata de la pila P-1: L = 5.00 m, canto h = 1.50 m, fuste D = 1.50 m
Vuelo v = (5.00 - 1.50) / 2 = 1.75 m <= 2 h = 3.00 m: zapata rigida
