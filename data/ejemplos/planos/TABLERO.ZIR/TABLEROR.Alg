LISTADO DE ALARGAMIENTOS
TABLERO DE LOSA ALIGERADA POSTESADA



 CABLE  FASE 1       FASE 2       TOTAL        EXTREMO TESADO    
        (mm)         (mm)         (mm)                           
    1      101.5         99.8        201.3     INICIAL
    2      101.5         99.8        201.3     INICIAL
    3      101.5         99.8        201.3     INICIAL
    4      101.5         99.8        201.3     INICIAL
    5      101.5         99.8        201.3     INICIAL
    6      101.5         99.8        201.3     INICIAL
    7      101.5         99.8        201.3     INICIAL
    8      101.5         99.8        201.3     INICIAL
    9      101.5         99.8        201.3     INICIAL
   10      101.5         99.8        201.3     INICIAL
   11      101.5         99.8        201.3     INICIAL
   12      101.5         99.8        201.3     INICIAL
   13      100.9         99.2        200.1     FINAL
   14      100.9         99.2        200.1     FINAL
   15      100.9         99.2        200.1     FINAL
   16      100.9         99.2        200.1     FINAL
   17      100.9         99.2        200.1     FINAL
   18      100.9         99.2        200.1     FINAL
   19      100.9         99.2        200.1     FINAL
   20      100.9         99.2        200.1     FINAL
   21      100.9         99.2        200.1     FINAL
   22      100.9         99.2        200.1     FINAL
