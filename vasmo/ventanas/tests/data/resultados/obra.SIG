Programa VASMO - Cálculo de estructuras evolutivas. Versión 2.02 150404.

Análisis en el tiempo de estructuras de hormigón construidas por fases.
Desarrollado por el equipo de cálculo de estructuras del programa.

Obra: Viga continua de dos vanos cargada a los 28 y 42 dias

Archivo: obra.VMR

TENSIONES EN EL HORMIGON

--------------------------------------------------------------------------------
       t        barra     seccion    parte     y_fibra   sigma_c 
    [dias]                                      [cm]      kg/cm2]
--------------------------------------------------------------------------------
     28.50         1          1        1       0.00      25.00
                                             100.00     -25.00

     28.50         1          2        1       0.00     -12.50
                                             100.00      12.50
     28.50         1          2        2       0.00     -30.00
                                             100.00      31.00

     28.50         1          3        1       0.00      10.00
                                             100.00     -10.00

     28.50         2          4        1       0.00      11.00
                                             100.00     -11.00

     28.50         2          5        1       0.00       2.50
                                             100.00      -2.50

     28.50         2          6        1       0.00      -5.00
                                             100.00       5.00

     60.00         1          1        1       0.00      50.00
                                             100.00     -50.00

     60.00         1          2        1       0.00     -25.00
                                             100.00      25.00
     60.00         1          2        2       0.00     -60.00
                                             100.00      62.00

     60.00         1          3        1       0.00      20.00
                                             100.00     -20.00

     60.00         2          4        1       0.00      22.00
                                             100.00     -22.00

     60.00         2          5        1       0.00       5.00
                                             100.00      -5.00

     60.00         2          6        1       0.00     -10.00
                                             100.00      10.00
