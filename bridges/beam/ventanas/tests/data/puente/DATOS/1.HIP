Hipótesis 1: peso propio
[Tipo|Dir|Ejes/Ang|a/c|q1/q2|Barras]
q|Z|G/90|0/100|10/10|1 a 4
EOCab
