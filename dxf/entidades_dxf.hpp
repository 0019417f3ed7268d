#pragma once
// The plain DXF entity writers of the drawing programs (TEXT, LINE, CIRCLE, ARC) and the CDL arc
// command. Each call appends its lines to a file the caller has opened and will close, through
// the suite's one entity writer (entidad_dxf.hpp) in its plain format kFormatoDxfPlano: no owner
// or subclass markers, codes in three characters but the colour's "  62", reals in the fixed form
// with four decimals except the height and angle of a TEXT (the 23-character scientific form).
//
// Before writing, each DXF writer takes the next handle of the process-wide counter and turns a
// logical layer name of the record ("CONTORNO", "COTAS" ...) into the DXF layer name its slot has
// in the DXF settings at the time of the call; the record keeps the mapped name. A failing write
// throws ErrorES: the lines already written stay, the counter stays incremented.

#include <cstdint>
#include <string>

#include "common/archivo_texto.hpp"

// The drawing attributes of an entity, owned by the caller.
struct Reg_AtribDXF {
  std::int32_t Entero1 = 0;  // first attribute integer of the CDL commands
  std::int32_t Entero2 = 0;  // colour: group 62 when not 0
  std::int32_t Entero3 = 0;  // Entero3 … Entero8: further CDL attribute integers
  std::int32_t Entero4 = 0;
  std::int32_t Entero5 = 0;
  std::int32_t Entero6 = 0;
  std::int32_t Entero7 = 0;
  std::int32_t Entero8 = 0;
  std::int32_t Entero9 = 0;  // carried by the CDL text command in place of Entero4
  std::int32_t Entero10 = 0;
  double AnguloTexto = 0.0;  // degrees
  double AlturaTexto = 0.0;
  double FactorAncho = 0.0;
  double Directriz1 = 0.0;
  double Directriz2 = 0.0;
  double Radio = 0.0;         // CDL circle or arc
  double AnguloInicio = 0.0;  // CDL arc, degrees
  double AnguloFin = 0.0;
  std::string Capa;  // logical layer name before a DXF writer, the DXF layer name after it
};

// The drawing programs' shared attribute record (the inclined-bar dimension, the schedule table
// and other drawers write with it).
extern Reg_AtribDXF AtributosDXF;

// The entity handle counter of the whole process: 100000 at start-up, so the first entity
// carries 100001. Incrementing it past the 32-bit limit throws ErrorCalculo (never wraps).
extern std::int32_t ContadorEntidadesDXF;
// Back to the start-up value (tests).
void reinicia_contador_entidades_dxf();

void escribe_texto_dxf(TArchivoTexto& f, const std::string& texto, Reg_AtribDXF& atrib, double x,
                       double y);
void escribe_linea_dxf(TArchivoTexto& f, Reg_AtribDXF& atrib, double x1, double y1, double z1,
                       double x2, double y2, double z2);
void escribe_circulo_dxf(TArchivoTexto& f, Reg_AtribDXF& atrib, double x, double y, double z,
                         double radio);
// Angles in degrees.
void escribe_arco_dxf(TArchivoTexto& f, Reg_AtribDXF& atrib, double x, double y, double z,
                      double radio, double angulo_inicio, double angulo_fin);

// One CDL line "ARC x,y,z,Radio,AnguloInicio,AnguloFin,Entero1,…,Entero8" (a blank after "ARC",
// commas without blanks). No layer mapping, no handle.
void escribe_arco_cdl(TArchivoTexto& f, Reg_AtribDXF& atrib, double x, double y, double z);
