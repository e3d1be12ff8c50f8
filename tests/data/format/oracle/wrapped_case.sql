Select E.Ename, D.Dname, Nvl(E.Comm, 0) Comm, Decode(E.Deptno, 10, 'A', 20, 'B', 'C') From Emp E, Dept D Where E.Deptno = D.Deptno;
Insert Into Emp (Empno, Ename) Values (1, 'X');
Merge Into T X Using U Y On (X.Id = Y.Id) When Matched Then Update Set X.A = Y.A, X.B = Y.B When Not Matched Then Insert (X.Id, X.A) Values (Y.Id, Y.A);
Create Table T2 (Id Number, Name Varchar2(10));
