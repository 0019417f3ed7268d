Hipótesis 5.1: vehículo de 2 ejes de 300 kN en el centro del vano, carril 1
[Tipo|Dir|Ejes/Ang|a/c|q1/q2|Barras]
q|Z|G/90|3.3/0.2|1500/1500|3
q|Z|G/90|0.5/0.2|1500/1500|4
EOCab
