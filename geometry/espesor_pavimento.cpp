// The pavement thickness of the project data file.

#include "geometry/espesor_pavimento.hpp"

#include "common/bloques_clave.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"

// Places the file at the block header, splits the line that follows into fields and converts the
// first into `espesor`; the quoted text identifies this routine if conversion fails.
void lee_datos_espesor_pav(double& espesor) {
  LecturaArchivo l(ArchivoDatos);
  cabecera("**ESPESOR_PAVIMENTO", l.f, "ZIR.LOG");
  const TCampos campos = separa_linea(l.f);
  lee_real(campos[1], espesor,
           "Error en lectura de espesor de pavimento en **ESPESOR_PAVIMENTO Rutina: "
           "lee_datos_espesor_pav - Unidad: zir0lee");
  l.f.cierra();
}
