Carga puntual en el centro del vano: 100 kN repartidos en 1 cm
[Tipo|Dir|Ejes/Ang|a/c|q1/q2|Barras]
q|Z|G/90|4.99/0.01|10000/10000|1
EOCab
