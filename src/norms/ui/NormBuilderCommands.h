#pragma once

struct ProgramState;
class Shell;

// The derived norms join the main window: "Normer" / "Aktiviteter", "Aktiviteter detaljerat",
// "Ange själv önskad energiförbrukning", "Harris Benedict energy estimation", "Personlig norm,
// BMI", "Per kg kroppsvikt", "Ketogen kost", and "Arkiv" / "Ketogen kost". Each window is made on
// first use and keeps its inputs for the whole run.
void InstallNormBuilderCommands(Shell &shell, ProgramState &state);
