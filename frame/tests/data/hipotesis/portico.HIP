Hipótesis de prueba del pórtico: carga muerta, viento y un momento
[Tipo|Dir|Ejes/Angulo|a/c|q1/q2|Barras]
Q | Z | G/90 | 0/100 | 10/10 | 2
Q|X|G/90|0/4|5/5|1
Q|Z|G/90|1/2|3/6|3
P|Y|G/0|3|8|2
m|Y|L/0|1.5/3|2/4|2

Q|Z|G/90|7/1|-1|1a3
EOCab
Q|Z|G/90|0/1|-99|1a3
