Hipótesis 5.2: vehículo de 2 ejes de 300 kN junto al apoyo dorsal, carril 1
[Tipo|Dir|Ejes/Ang|a/c|q1/q2|Barras]
q|Z|G/90|0.9/0.2|1500/1500|1
q|Z|G/90|2.1/0.2|1500/1500|1
EOCab
