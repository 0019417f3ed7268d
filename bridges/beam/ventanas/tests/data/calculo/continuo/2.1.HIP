Hipótesis 2.1
[Tipo|Dir|Ejes/Ang|a/c|q1/q2|Barras]
q|Z|G/90|0/100|5/5|1 a 6
EOCab
